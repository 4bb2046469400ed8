/*
 * Checks reading, writing and path handling of DataFolder against a real temporary folder, looking
 * at the disk directly with std::filesystem, stat and the storage_test helpers so that the class
 * is not its own witness. Tests pass names relative to the root and expect failure as false or an
 * empty optional, plus one log line where the log is captured. The last test forks a writer
 * process and kills it while the parent keeps reading the same file.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "engine/log/Log.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using engine::DataFolder;
using storage_test::TempDir;

// Counts direct children only, without descending. The braces build the end iterator, and a
// missing folder throws, so call it only on folders that exist.
size_t EntriesIn(const std::filesystem::path& dir) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(DataFolderTest, CreatesItsRootAndWritesReadsAndReplacesFiles) {
    TempDir dir;
    DataFolder folder(dir / "data" / "root");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "root"));

    EXPECT_EQ(folder.ReadText("notifications/arenas"), std::nullopt);
    EXPECT_FALSE(folder.Exists("notifications/arenas"));
    ASSERT_TRUE(folder.WriteText("notifications/arenas", "\xEF\xBB\xBF{\"a\":1}\n"));  // makes the folder
    EXPECT_TRUE(folder.Exists("notifications"));
    EXPECT_EQ(folder.ReadText("notifications/arenas"), "\xEF\xBB\xBF{\"a\":1}\n");
    // Five bytes replace eleven, so any tail left from the longer text would show in the next
    // read.
    ASSERT_TRUE(folder.WriteText("notifications/arenas", "short"));
    EXPECT_EQ(folder.ReadText("notifications/arenas"), "short");

    const std::vector<std::uint8_t> bytes = {0, 1, 0xff, 0, 'x'};
    ASSERT_TRUE(folder.WriteBytes("bundles/cache.bin", bytes));
    // The length 5 is needed because the text starts with a zero byte; without it the expected
    // string would be empty.
    EXPECT_EQ(folder.ReadText("bundles/cache.bin"), std::string("\0\1\xff\0x", 5));
    ASSERT_TRUE(folder.WriteText("empty", ""));
    // An empty file reads as an empty text, which differs from the nullopt of a missing one.
    EXPECT_EQ(folder.ReadText("empty"), "");

    EXPECT_TRUE(folder.CreateFolder("a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "root" / "a" / "b" / "c"));
    EXPECT_EQ(folder.FullPath("notifications/arenas"), dir / "data" / "root" / "notifications" / "arenas");
    EXPECT_EQ(EntriesIn(dir / "data" / "root" / "notifications"), 1u);  // no temporary left behind
}

TEST(DataFolderTest, FilesAreOwnerOnlyEvenWhereAWiderFileWas) {
    const ::mode_t umask = ::umask(0);  // wide open, so the modes seen are the ones asked for
    TempDir dir;
    DataFolder folder(dir.Path());
    auto mode = [&](const char* name) {
        struct stat st {};
        ::stat((dir / name).c_str(), &st);
        // Drops the file type bits and keeps the permissions. If stat fails, the zeroed struct
        // gives 0, which cannot match 0600.
        return st.st_mode & 07777;
    };
    // This file exists with mode 0666 before the write, so keeping the old file's mode would fail
    // the test.
    storage_test::WriteFile(dir / "plain", "x");
    ::chmod((dir / "plain").c_str(), 0666);
    ASSERT_TRUE(folder.WriteText("services/secret", "s"));
    ASSERT_TRUE(folder.WriteText("plain", "now a secret"));
    ::umask(umask);
    EXPECT_EQ(mode("services/secret"), 0600u);
    EXPECT_EQ(mode("plain"), 0600u);
    EXPECT_EQ(folder.ReadText("plain"), "now a secret");
    EXPECT_EQ(EntriesIn(dir / "services"), 1u);
}

TEST(DataFolderTest, PathsLeavingTheRootAreRefused) {
    TempDir dir;
    DataFolder folder(dir / "root");
    storage_test::WriteFile(dir / "outside", "outside");
    // The names cover empty, absolute, climbing and root-itself ("a/..") forms. The last holds a
    // zero byte after "a", and its length 16 keeps the part behind that byte.
    const std::string refused[] = {"", "/etc/passwd", (dir / "outside").string(), "..", "../outside",
                                   "a/../../outside", "a/..", "notifications/../../outside",
                                   std::string("a\0/../../outside", 16)};
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        EXPECT_FALSE(folder.WriteText(name, "x"));
        EXPECT_EQ(folder.ReadText(name), std::nullopt);
        EXPECT_FALSE(folder.Exists(name));
        EXPECT_EQ(folder.FullPath(name), std::nullopt);
        EXPECT_FALSE(folder.CreateFolder(name));
        // Five calls were made with this name, and each must log its own refusal.
        EXPECT_EQ(log.Lines().size(), 5u);
        EXPECT_TRUE(log.Contains("refused"));
    }
    EXPECT_EQ(storage_test::ReadFile(dir / "outside"), "outside");
    // Refused calls must not leave partial folders either, such as "a" from "a/../../outside".
    EXPECT_EQ(EntriesIn(dir / "root"), 0u);

    // Dots inside a name are not a way out.
    for (const char* name : {"..hidden", "a..b", "./x", "x./y"}) {
        EXPECT_TRUE(folder.WriteText(name, name)) << name;
        EXPECT_EQ(folder.ReadText(name), name);
    }
}

TEST(DataFolderTest, AFailedWriteReportsFailureAndLeavesNothingBehind) {
    TempDir dir;
    DataFolder folder(dir / "root");
    ASSERT_TRUE(folder.CreateFolder("taken/inner"));  // a folder where the file should go
    storage_test::WriteFile(dir / "root" / "plain", "file");
    engine::LogCapture log;
    EXPECT_FALSE(folder.WriteText("taken", "x"));
    EXPECT_FALSE(folder.WriteText("plain/child", "x"));  // a file where a folder should be
    EXPECT_EQ(log.Lines().size(), 2u);
    // Just "taken" and "plain" remain; a leftover temporary would make it three.
    EXPECT_EQ(EntriesIn(dir / "root"), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "root" / "taken" / "inner"));
    EXPECT_EQ(storage_test::ReadFile(dir / "root" / "plain"), "file");
}

TEST(DataFolderTest, ReadersAndAKilledWriterOnlyEverSeeWholeFiles) {
    // The cache write skips the syncs, not the rename: it must stay as whole as the other.
    using Write = bool (DataFolder::*)(const std::filesystem::path&, std::string_view);
    for (Write write : {&DataFolder::WriteText, &DataFolder::WriteCacheText}) {
        SCOPED_TRACE(write == &DataFolder::WriteText ? "WriteText" : "WriteCacheText");
        TempDir dir;
        // Different sizes, so a cut-off file shows as well as a mixed one.
        const std::string a(1 << 20, 'a'), b(3 << 19, 'b');
        // The file must exist before the fork, because the reader expects a text from its very
        // first read.
        ASSERT_TRUE((DataFolder(dir.Path()).*write)("notifications/arenas", a));
        storage_test::Child writer([&](storage_test::Child& self) {
            DataFolder folder(dir.Path());
            for (int i = 0; i < 1000000; ++i) {
                if (!(folder.*write)("notifications/arenas", i % 2 ? a : b)) ::_exit(3);
                self.Report(i);
            }
            storage_test::Child::Idle();
        });
        DataFolder reader(dir.Path());
        int written = -1, reads = 0, n = 0;
        while (written < 20) {
            auto text = reader.ReadText("notifications/arenas");
            ASSERT_TRUE(text);
            ASSERT_TRUE(*text == a || *text == b) << "read " << text->size() << " bytes";
            ++reads;
            // Polling first keeps the loop from blocking in Next, so reads go on while a write is
            // under way.
            if (writer.HasReport()) {
                ASSERT_TRUE(writer.Next(n)) << "the writer stopped";
            }
            written = std::max(written, n);
        }
        writer.Kill();
        // Wait reaps the child, so nothing is writing during the last read. A status of
        // "signalled" rules out a writer that exited by itself, for example with 3 after a failed
        // write.
        ASSERT_TRUE(WIFSIGNALED(writer.Wait()));
        auto text = reader.ReadText("notifications/arenas");
        ASSERT_TRUE(text);
        EXPECT_TRUE(*text == a || *text == b) << "left " << text->size() << " bytes";
        // The loop takes at most one report per read and ends at report 20. Reports start at 0, so
        // that needs at least 21 reads.
        EXPECT_GT(reads, 20);
    }
}

}  // namespace
