/*
 * Checks the typed key-value store Prefs on real database files: defaults, round trips, deletion,
 * odd keys, damaged files and a killed process. Most tests set values through one Prefs object,
 * and those about lasting storage then open a second one on the same path to see what reached the
 * disk. Inner blocks matter there, since they close the first object before the next one opens.
 * Damaged inputs are made with plain file writes or the SQLite API, not through Prefs alone.
 */
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <functional>

#include "engine/log/Log.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using engine::Prefs;
using storage_test::TempDir;

// Each test gets its own fixture and so its own folder. The path is only a name at this point; no
// file exists until a test opens a Prefs or writes one.
class PrefsTest : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir, so it has to stay declared after it.
    std::filesystem::path file = dir / "prefs.db";
};

TEST_F(PrefsTest, MissingKeysReadAsTheirDefaults) {
    Prefs prefs(file);
    EXPECT_EQ(prefs.GetInt("playerId"), 0);
    EXPECT_EQ(prefs.GetInt("playerId", 7), 7);
    EXPECT_EQ(prefs.GetFloat("musicLVL"), 0.0f);
    EXPECT_EQ(prefs.GetFloat("musicLVL", 0.8f), 0.8f);
    EXPECT_EQ(prefs.GetString("email"), "");
    EXPECT_EQ(prefs.GetString("email", "none"), "none");
    // The reads above passed defaults for this key, and none of them may have stored one.
    EXPECT_FALSE(prefs.HasKey("playerId"));
}

TEST_F(PrefsTest, TypedValuesRoundTripThroughReopen) {
    // The explicit length keeps the zero byte and the "b" behind it.
    const std::string withNul("a\0b", 3);
    {
        Prefs prefs(file);
        ASSERT_TRUE(prefs.IsPersistent());
        EXPECT_TRUE(prefs.SetInt("min", INT_MIN));
        EXPECT_TRUE(prefs.SetInt("max", INT_MAX));
        EXPECT_TRUE(prefs.SetFloat("level", 0.8f));
        // Smaller than the smallest normal float (about 1.18e-38), so a store that flushes such
        // values to zero fails the exact comparison below.
        EXPECT_TRUE(prefs.SetFloat("tiny", 1.0e-38f));
        EXPECT_TRUE(prefs.SetString("name", "Ärger ✓"));
        EXPECT_TRUE(prefs.SetString("nul", withNul));
        EXPECT_TRUE(prefs.SetString("empty", ""));
        EXPECT_TRUE(prefs.SetInt("max", INT_MAX - 1));  // overwrite
    }
    Prefs prefs(file);
    // The fallbacks here differ from the stored values, so a lost key cannot pass by returning its
    // default.
    EXPECT_EQ(prefs.GetInt("min", 5), INT_MIN);
    EXPECT_EQ(prefs.GetInt("max", 5), INT_MAX - 1);
    EXPECT_EQ(prefs.GetFloat("level", 1.0f), 0.8f);
    EXPECT_EQ(prefs.GetFloat("tiny", 1.0f), 1.0e-38f);
    EXPECT_EQ(prefs.GetString("name", "x"), "Ärger ✓");
    EXPECT_EQ(prefs.GetString("nul", "x"), withNul);
    // An empty text is a value, not a missing key.
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetString("empty", "x"), "");
}

// No getter converts: the text "12" is not read as the number 12, nor the int 3 as 3.0. A stored
// NaN is the odd case, as its key exists but even GetFloat gives the default.
TEST_F(PrefsTest, AGetterOfAnotherTypeReadsTheDefault) {
    Prefs prefs(file);
    prefs.SetInt("int", 3);
    prefs.SetFloat("float", 1.25f);
    prefs.SetString("text", "12");
    prefs.SetFloat("nan", std::nanf(""));
    struct Case {
        const char* key;
        int intRead;
        float floatRead;
        std::string textRead;
    } cases[] = {
        {"int", 3, -1.0f, "default"},
        {"float", -1, 1.25f, "default"},
        {"text", -1, -1.0f, "12"},
        {"nan", -1, -1.0f, "default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(prefs.HasKey(c.key));
        EXPECT_EQ(prefs.GetInt(c.key, -1), c.intRead);
        EXPECT_EQ(prefs.GetFloat(c.key, -1.0f), c.floatRead);
        EXPECT_EQ(prefs.GetString(c.key, "default"), c.textRead);
    }
    // Setting another type replaces the value.
    prefs.SetInt("text", 4);
    EXPECT_EQ(prefs.GetInt("text"), 4);
    EXPECT_EQ(prefs.GetString("text", "default"), "default");
}

TEST_F(PrefsTest, HasKeyDeleteKeyAndDeleteAll) {
    {
        Prefs prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetString("b", "two");
        prefs.SetFloat("c", 3.0f);
        EXPECT_TRUE(prefs.DeleteKey("a"));
        // Deleting a key that was never there counts as success.
        EXPECT_TRUE(prefs.DeleteKey("never-set"));
        EXPECT_TRUE(prefs.Save());
    }
    {
        Prefs prefs(file);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("a", 9), 9);
        EXPECT_TRUE(prefs.HasKey("b"));
        EXPECT_TRUE(prefs.HasKey("c"));
        EXPECT_TRUE(prefs.DeleteAll());
        EXPECT_FALSE(prefs.HasKey("b"));
    }
    // Opened once more to show that DeleteAll reached the file, and that the emptied store still
    // takes new values.
    Prefs prefs(file);
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
    EXPECT_TRUE(prefs.SetInt("a", 2));
    EXPECT_EQ(prefs.GetInt("a"), 2);
}

TEST_F(PrefsTest, KeysWithQuotesAndSqlAreStoredLiterally) {
    const std::string keys[] = {"it's", "a\"b", "x' OR '1'='1", "k'); DROP TABLE prefs; --", "", "SideBar 3",
                                "%_*"};
    Prefs prefs(file);
    prefs.SetInt("other", 42);
    // Values start at 1 because a missing key reads as 0, which would hide a lost first key.
    for (int i = 0; i < int(std::size(keys)); ++i) ASSERT_TRUE(prefs.SetInt(keys[i], i + 1)) << keys[i];
    for (int i = 0; i < int(std::size(keys)); ++i) EXPECT_EQ(prefs.GetInt(keys[i]), i + 1) << keys[i];
    // Pasted into a DELETE statement, this key would give a condition that holds for every row.
    // The two reads below show that other rows are still there.
    EXPECT_TRUE(prefs.DeleteKey("x' OR '1'='1"));
    EXPECT_FALSE(prefs.HasKey("x' OR '1'='1"));
    EXPECT_EQ(prefs.GetInt("it's"), 1);
    EXPECT_EQ(prefs.GetInt("other"), 42);
}

// Fills a store with enough rows to span several pages, closed with its log folded in.
void WriteManyKeys(const std::filesystem::path& file) {
    {
        Prefs prefs(file);
        // 300 values of 100 bytes are about 30000 bytes, more than seven pages of 4096.
        for (int i = 0; i < 300; ++i) prefs.SetString("key" + std::to_string(i), std::string(100, 'v'));
        prefs.Save();
    }
    std::error_code ec;
    // With the side files gone, the main file alone decides what a later open sees. The error code
    // overload is used because they may not exist, which is no failure here.
    std::filesystem::remove(file.string() + "-wal", ec);
    std::filesystem::remove(file.string() + "-shm", ec);
}

// Makes a valid SQLite file whose "prefs" table has the right name but unrelated columns, so the
// file opens and only its layout is wrong.
void WriteForeignDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST_F(PrefsTest, MissingEmptyOrDamagedStoresReadAsDefaultsAndKeepWorking) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        // Whether the old file is expected under the added ".corrupt" suffix. Missing and empty
        // files hold nothing to keep, so they expect no such copy.
        bool movedAside;
    } cases[] = {
        {"missing", [](const auto&) {}, false},
        {"empty", [](const auto& f) { storage_test::WriteFile(f, ""); }, false},
        {"text", [](const auto& f) { storage_test::WriteFile(f, "loginType=FULL\nplayerId=5\n"); }, true},
        {"bad header", [](const auto& f) { storage_test::WriteFile(f, std::string("SQLite format 3\0", 16) +
                                                                         std::string(5000, '\x7f')); }, true},
        {"damaged page",
         [](const auto& f) {
             WriteManyKeys(f);
             std::string bytes = storage_test::ReadFile(f);
             // More than 12288 bytes guarantees that the overwritten range lies inside the file. A
             // failed ASSERT leaves only this lambda, not the whole test.
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Overwrites bytes 4096 to 8191 and leaves the start of the file intact, so the
             // header still looks right and the damage lies deeper.
             bytes.replace(4096, 4096, std::string(4096, '\xff'));
             storage_test::WriteFile(f, bytes);
         },
         true},
        {"foreign table", WriteForeignDatabase, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const auto path = caseDir / "prefs.db";
        c.make(path);
        // Starts before Prefs is opened, because the constructor does the logging that is checked
        // below.
        engine::LogCapture log;
        {
            Prefs prefs(path);
            EXPECT_TRUE(log.Contains(path.string()));
            EXPECT_EQ(prefs.GetInt("playerId", 7), 7);
            // WriteManyKeys stored "key1", so the default here means that the damaged store was
            // replaced and not partly read.
            EXPECT_EQ(prefs.GetString("key1", "none"), "none");
            EXPECT_TRUE(prefs.IsPersistent());
            EXPECT_TRUE(prefs.SetInt("playerId", 5));
        }
        EXPECT_EQ(std::filesystem::exists(path.string() + ".corrupt"), c.movedAside);
        EXPECT_EQ(Prefs(path).GetInt("playerId"), 5);
    }
}

TEST_F(PrefsTest, AnUnusableLocationKeepsValuesInMemoryAndSaysSo) {
    storage_test::WriteFile(dir / "blocker", "a file where a folder should be");
    // A path below a plain file cannot be created whatever the user's permissions, so this also
    // fails when the tests run as root.
    const auto path = dir / "blocker" / "prefs.db";
    engine::LogCapture log;
    Prefs prefs(path);
    EXPECT_TRUE(log.Contains("in memory"));
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_FALSE(prefs.SetInt("playerId", 5));  // not saved, so not reported as saved
    EXPECT_EQ(prefs.GetInt("playerId"), 5);
    EXPECT_FALSE(prefs.Save());
}

TEST_F(PrefsTest, EverySetTheProcessSawCommittedSurvivesSigkill) {
    constexpr int kKillAfter = 100;
    storage_test::Child child([&](storage_test::Child& self) {
        // Opened after the fork, inside the child, since a SQLite connection must not be carried
        // across one. The parent opens its own only after the child is reaped.
        Prefs prefs(file);
        for (int i = 0; i < 1000000; ++i) {
            // Two separate sets per step, in this order: a kill between them leaves the new "n"
            // key stored while "last" still names the step before.
            if (!prefs.SetInt("n" + std::to_string(i), i) || !prefs.SetString("last", std::to_string(i)))
                ::_exit(3);
            self.Report(i);
        }
        storage_test::Child::Idle();
    });
    int last = -1, n = 0;
    while (last < kKillAfter && child.Next(n)) last = n;
    child.Kill();
    while (child.Next(n)) last = n;  // reports already in the pipe were committed too
    const int status = child.Wait();
    // Exit codes such as 3 from a failed set would mean that the child stopped before the kill,
    // and the test would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;
    ASSERT_GE(last, kKillAfter);

    Prefs prefs(file);
    for (int i = 0; i <= last; ++i) ASSERT_EQ(prefs.GetInt("n" + std::to_string(i), -1), i);
    // The kill may land between a set and its report, never before a reported set.
    const int stored = std::stoi(prefs.GetString("last", "-1"));
    EXPECT_GE(stored, last);
    // If the last report was 137, the store may hold 137, or 138 when the kill came after the set
    // but before its report.
    EXPECT_LE(stored, last + 1);
}

}  // namespace
