/*
 * Tests that CredentialStore keeps key and value pairs in a file that only the owner can read, and
 * that values stay out of the log. Stores are reopened on the same path to show what really
 * reached the disk. The mode checks widen the umask first, and the log test forces a damaged file
 * and a failed save.
 */
#include "engine/storage/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/log/Log.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using engine::CredentialStore;
using storage_test::TempDir;

::mode_t ModeOf(const std::filesystem::path& path) {
    // Zeroed first, so a failed stat yields mode 0, which matches none of the expected modes.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Opens the umask wide so that the modes seen are the ones the code asked for.
class OpenUmask {
public:
    // The umask belongs to the whole process, so the destructor has to put it back for later
    // tests. Under a umask of 077 a file requested as 0644 would come out as 0600 and hide the
    // mistake.
    OpenUmask() : previous_(::umask(0)) {}
    ~OpenUmask() { ::umask(previous_); }

private:
    ::mode_t previous_;
};

TEST(CredentialStoreTest, ValuesSurviveReopenAndDeleteRemovesThem) {
    TempDir dir;
    const auto file = dir / "credentials";
    // These values are easy to lose in a text format: empty, with a line break, not valid UTF-8,
    // and with a nul inside. The last one needs its length, 10, spelled out, or the string would
    // end after "nul".
    const std::string values[] = {"5f4dcc3b5aa765d61d8327deb882cf99", "", "two\nlines", "\xff\xfe not utf-8",
                                  std::string("nul\0inside", 10)};
    {
        CredentialStore store(file);
        EXPECT_EQ(store.Get("passHash"), std::nullopt);
        for (size_t i = 0; i < std::size(values); ++i) ASSERT_TRUE(store.Set("k" + std::to_string(i), values[i]));
        ASSERT_TRUE(store.Set("passHash", "old"));
        ASSERT_TRUE(store.Set("passHash", values[0]));
    }
    {
        CredentialStore store(file);
        for (size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(store.Get("k" + std::to_string(i)), values[i]);
        EXPECT_EQ(store.Get("passHash"), values[0]);
        EXPECT_TRUE(store.Delete("passHash"));
        // Deleting a key that does not exist counts as success, since the key is absent
        // afterwards.
        EXPECT_TRUE(store.Delete("never-set"));
        EXPECT_EQ(store.Get("passHash"), std::nullopt);
    }
    CredentialStore store(file);
    EXPECT_EQ(store.Get("passHash"), std::nullopt);
    // An empty value is still a value: it comes back as "" and not as nullopt.
    EXPECT_EQ(store.Get("k1"), "");
}

TEST(CredentialStoreTest, FileIsOwnerOnlyAndCreatedFoldersAre0700) {
    OpenUmask umask;
    TempDir dir;
    // Neither folder exists yet, so Set has to create both, and both modes are checked.
    const auto created = dir / "new" / "secure";
    CredentialStore store(created / "credentials");
    ASSERT_TRUE(store.Set("passHash", "hash"));
    EXPECT_EQ(ModeOf(created / "credentials"), 0600u);
    EXPECT_EQ(ModeOf(created), 0700u);
    EXPECT_EQ(ModeOf(dir / "new"), 0700u);
    // Only the file itself is left: the temporary one was renamed into place.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(created), {}), 1);
}

TEST(CredentialStoreTest, AFileLeftReadableByOthersIsReplacedByAnOwnerOnlyOne) {
    OpenUmask umask;
    TempDir dir;
    const auto file = dir / "credentials";
    storage_test::WriteFile(file, R"({"email":"a@b.c"})");
    ::chmod(file.c_str(), 0644);
    CredentialStore store(file);
    ASSERT_TRUE(store.Set("passHash", "hash"));
    EXPECT_EQ(ModeOf(file), 0600u);
    // Set rewrites the whole file, so the entry that was there before must be carried over.
    EXPECT_EQ(CredentialStore(file).Get("email"), "a@b.c");
}

TEST(CredentialStoreTest, ValuesNeverReachTheLogEvenWhenThingsFail) {
    TempDir dir;
    engine::LogCapture log;
    const auto damaged = dir / "damaged";
    // The text stops inside the string, so it cannot be parsed, yet it holds a secret that an
    // error message could quote.
    storage_test::WriteFile(damaged, R"({"passHash": "SECRET-IN-FILE)");
    CredentialStore fromDamaged(damaged);
    EXPECT_TRUE(log.Contains(damaged.string()));  // said why there are no credentials
    EXPECT_EQ(fromDamaged.Get("passHash"), std::nullopt);
    ASSERT_TRUE(fromDamaged.Set("passHash", "SECRET-REPLACED"));
    EXPECT_EQ(CredentialStore(damaged).Get("passHash"), "SECRET-REPLACED");

    storage_test::WriteFile(dir / "blocker", "a file where a folder should be");
    // The parent of this path is a regular file, so the folder cannot be created whatever rights
    // the test runs with.
    CredentialStore unwritable(dir / "blocker" / "credentials");
    EXPECT_FALSE(unwritable.Set("passHash", "SECRET-NOT-SAVED"));
    EXPECT_EQ(unwritable.Get("passHash"), std::nullopt);  // a failed save changes nothing
    // The failed save is logged with the key's name, which is allowed; the value is not.
    EXPECT_TRUE(log.Contains("passHash"));

    // The three values share the word SECRET, so one search covers the loaded, the replaced and
    // the unsaved one.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

}  // namespace
