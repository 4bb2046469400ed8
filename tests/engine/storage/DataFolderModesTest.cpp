// Every file the client and the sample server keep in the data folder is owner-only, and the
// temporaries of writes cut short by a kill are swept at start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/json/object.hpp>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalDevice.h"
#include "engine/services/LocalNotifications.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/support/TestApp.h"
#include "tools/sample-server/SampleStateFile.h"

namespace {

using engine::DataFolder;
using storage_test::TempDir;
namespace fs = std::filesystem;

::mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Opens the umask wide so that the modes seen are the ones the code asked for.
class DataFolderModesTest : public ::testing::Test {
protected:
    DataFolderModesTest() : previous_(::umask(0)) {}
    ~DataFolderModesTest() override { ::umask(previous_); }

    TempDir dir;
    engine::testing::TestApp app;

private:
    ::mode_t previous_;
};

TEST_F(DataFolderModesTest, EveryFileAndFolderWrittenInTheDataFolderIsOwnerOnly) {
    const fs::path root = dir / "data";
    DataFolder folder(root);
    engine::Prefs prefs(root / "prefs.sqlite");  // stays open: its log and shared-memory files exist
    ASSERT_TRUE(prefs.SetString("email", "odin@example.com"));
    engine::services::LocalAnalytics(folder).ReportProfileName("Odin");
    engine::services::LocalNotifications notifications(folder);
    notifications.RegisterChannel({"AndroidChannel", "Game", "", 3});
    ASSERT_GE(notifications.Schedule("Arena", "Ends soon", app.wallClock().Now() + std::chrono::hours(3), "AndroidChannel"), 0);
    EXPECT_FALSE(engine::services::LocalDevice(folder, {}).UniqueIdentifier().empty());
    ASSERT_TRUE(engine::CredentialStore(root / "credentials").Set("passHash", "0cc175b9c0f1b6a831c399e269772661"));
    ASSERT_TRUE(folder.WriteText("purchases/pending", R"({"purchases":[]})"));  // as the purchase bridge writes it
    ASSERT_TRUE(folder.WriteText("notifications/arenas", "{}"));                // as the badge files are written
    Kestrune::Tools::SampleStateFile state(root);
    state.Load();
    ASSERT_TRUE(state.Save(boost::json::object{{"players", 1}}));

    struct Row {
        const char* path;
        ::mode_t mode;
    };
    const std::vector<Row> table = {
        {"", 0700},
        {"prefs.sqlite", 0600},
        {"prefs.sqlite-wal", 0600},
        {"prefs.sqlite-shm", 0600},
        {"credentials", 0600},
        {"sample-server-state.json", 0600},
        {"services", 0700},
        {"services/analytics.jsonl", 0600},
        {"services/notifications.json", 0600},
        {"services/device-id", 0600},
        {"purchases", 0700},
        {"purchases/pending", 0600},
        {"notifications", 0700},
        {"notifications/arenas", 0600},
    };
    for (const Row& row : table) EXPECT_EQ(ModeOf(root / row.path), row.mode) << "'" << row.path << "' " << std::oct << ModeOf(root / row.path);
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        ++files;
        EXPECT_EQ(ModeOf(entry.path()) & 077, 0u) << entry.path();
    }
    EXPECT_EQ(files, table.size() - 1);  // nothing written that the table leaves out
}

TEST_F(DataFolderModesTest, FilesOfAnOlderWiderFolderAreOwnerOnlyOnceWrittenAgain) {
    const fs::path root = dir / "data";
    { engine::Prefs(root / "prefs.sqlite").SetString("email", "odin@example.com"); }
    DataFolder folder(root);
    engine::services::LocalAnalytics(folder).ReportProfileName("Odin");
    ASSERT_TRUE(folder.WriteText("purchases/pending", "{}"));
    for (const char* file : {"prefs.sqlite", "services/analytics.jsonl", "purchases/pending"}) fs::permissions(root / file, fs::perms(0644));

    engine::Prefs reopened(root / "prefs.sqlite");
    ASSERT_TRUE(reopened.SetString("loginType", "FULL"));
    engine::services::LocalAnalytics(folder).ReportProfileName("Odin");
    ASSERT_TRUE(folder.WriteText("purchases/pending", R"({"purchases":[]})"));

    for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal", "services/analytics.jsonl", "purchases/pending"})
        EXPECT_EQ(ModeOf(root / file), 0600u) << file;
}

// A process id that no process has now: a child that has exited and been reaped.
pid_t GoneProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

TEST_F(DataFolderModesTest, TemporariesOfWritesCutShortAreRemovedAtStartAndLiveOnesKept) {
    const fs::path root = dir / "data";
    DataFolder folder(root);
    const std::string gone = std::to_string(GoneProcess());
    const std::string self = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    struct Row {
        std::string path;
        bool old;  // written before this process started
        bool removed;
    };
    const std::vector<Row> table = {
        {".sample-server-state.json.tmp-" + gone + "-0", false, true},          // its writer was killed
        {"bundles/cards/.wolf.tmp-" + gone + "-3", false, true},                // in a subfolder
        {"purchases/.pending.tmp-" + self + "-7", true, true},                  // an earlier process had this id
        {"purchases/.pending.tmp-" + self + "-8", false, false},                // this process is writing it
        {"services/.device-id.tmp-" + parent + "-1", true, false},              // its writer still runs
        {"prefs.sqlite", true, false},
        {".wolf.tmp-x-1", true, false},
        {"wolf.tmp-" + gone + "-1", true, false},
    };
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const Row& row : table) {
        fs::create_directories((root / row.path).parent_path());
        storage_test::WriteFile(root / row.path, "partial");
        if (row.old) fs::last_write_time(root / row.path, longAgo);
    }

    folder.RemoveStaleTemporaries();

    for (const Row& row : table) EXPECT_EQ(fs::exists(root / row.path), !row.removed) << row.path;
}

}  // namespace
