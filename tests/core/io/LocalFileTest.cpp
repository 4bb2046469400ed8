// Small JSON files of the data folder, written and read by the game-server client.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/RecordIo.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "tests/core/io/IoTestSupport.h"

namespace Kestrune {
// A badge record and a derived one, held through the base as the screens do.
struct TestBadges {
    // Makes the record polymorphic, which the dynamic_cast checks need, and lets a derived record
    // be deleted through the base.
    virtual ~TestBadges() = default;
    std::vector<int> allActivityUnits;
    std::vector<int> newActivityUnits;
};
// The fields are written in the order listed here, and the expected file text depends on it.
KESTRUNE_RECORD(TestBadges, (), (allActivityUnits, newActivityUnits));
KESTRUNE_RECORD_IO(TestBadges);

struct TestNamedBadges : TestBadges {
    std::string title;
};
// Naming the base brings in its fields, which come before title in the file.
KESTRUNE_RECORD(TestNamedBadges, (TestBadges), (title));
KESTRUNE_RECORD_IO(TestNamedBadges);
}  // namespace Kestrune

namespace {

using Kestrune::IOManager;
using Kestrune::TestBadges;
using Kestrune::TestNamedBadges;

// Binary mode keeps the byte order mark and line ends as they are on disk. A file that cannot be
// opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalFileTest : public io_test::IoTest {};

TEST_F(LocalFileTest, WrittenFileIsIndentedUtf8WithByteOrderMarkTypeAndOneLineEndAndReadsBackAsItsClass) {
    TestNamedBadges badges;
    badges.allActivityUnits = {3, 7};
    badges.newActivityUnits = {7};
    badges.title = "\xC3\x85sa";
    // Written through the base, so title and the type name can only come from the object's real
    // class.
    const TestBadges& asBase = badges;

    ASSERT_TRUE(IOManager::SerializedDataToLocalFile("notifications", "arenas", asBase));

    const std::string expected = "\xEF\xBB\xBF{\n"
                                 "  \"allActivityUnits\": [\n    3,\n    7\n  ],\n"
                                 "  \"newActivityUnits\": [\n    7\n  ],\n"
                                 "  \"title\": \"\\u00c5sa\",\n"
                                 "  \"$type\": \"Kestrune.TestNamedBadges\"\n"
                                 "}\n";
    EXPECT_EQ(FileBytes(app.dataDir() / "notifications" / "arenas"), expected);

    auto back = IOManager::LoadJSONFile<TestBadges>("notifications", "arenas");
    ASSERT_TRUE(back);
    auto* named = dynamic_cast<TestNamedBadges*>(back.get());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->allActivityUnits, (std::vector<int>{3, 7}));
    EXPECT_EQ(named->newActivityUnits, (std::vector<int>{7}));
    EXPECT_EQ(named->title, "\xC3\x85sa");

    // Written again: the old content is replaced, not appended to.
    TestBadges plain;
    ASSERT_TRUE(IOManager::SerializedDataToLocalFile("notifications", "arenas", plain));
    back = IOManager::LoadJSONFile<TestBadges>("notifications", "arenas");
    ASSERT_TRUE(back);
    // The file now names the base class; a derived object here would mean that the old type entry
    // had survived.
    EXPECT_EQ(dynamic_cast<TestNamedBadges*>(back.get()), nullptr);
    EXPECT_TRUE(back->allActivityUnits.empty());
}

// The tree leaves out $type when the real class equals the static one. The text form names the
// class even then, as the last check shows.
TEST_F(LocalFileTest, TreeOfARecordNamesItsClassOnlyWhereTheRealClassDiffers) {
    TestNamedBadges named;
    named.title = "t";
    auto derived = IOManager::SerializeString<TestBadges>(named);
    ASSERT_TRUE(derived);
    EXPECT_EQ(derived->at("$type").as_string(), "Kestrune.TestNamedBadges");
    EXPECT_EQ(derived->at("title").as_string(), "t");

    auto plain = IOManager::SerializeString(TestBadges{});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->as_object().contains("$type"));
    EXPECT_EQ(IOManager::SerializeData(TestBadges{}).value_or(""),
              R"({"allActivityUnits":[],"newActivityUnits":[],"$type":"Kestrune.TestBadges"})");
}

TEST_F(LocalFileTest, MissingFileAndFileOfAnotherClassReadAsNull) {
    EXPECT_EQ(IOManager::LoadJSONFile<TestBadges>("notifications", "summons"), nullptr);
    EXPECT_EQ(IOManager::LoadJSONFile<TestBadges>("", "notifications_data"), nullptr);

    ASSERT_TRUE(IOManager::SerializedDataToLocalFile("notifications", "summons", TestBadges{}));
    // The file is valid but holds the base class, which cannot stand in for the derived one.
    EXPECT_EQ(IOManager::LoadJSONFile<TestNamedBadges>("notifications", "summons"), nullptr);
}

TEST_F(LocalFileTest, DamagedLocalFileReadsAsMissingInsteadOfStoppingTheCaller) {
    std::filesystem::create_directories(app.dataDir() / "notifications");
    // In turn: a list cut off in the middle, an empty file, a byte order mark alone, a JSON null,
    // and a string where a list of numbers belongs.
    for (const std::string damaged : {"\xEF\xBB\xBF{\"allActivityUnits\": [1, 2", "", "\xEF\xBB\xBF", "null",
                                      "{\"allActivityUnits\": \"many\"}"}) {
        SCOPED_TRACE(damaged);
        // The temporary stream is destroyed at the end of this statement, so the text is on disk
        // before the load.
        std::ofstream(app.dataDir() / "notifications" / "arenas", std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_EQ(IOManager::LoadJSONFile<TestBadges>("notifications", "arenas"), nullptr);
    }
}

TEST_F(LocalFileTest, NamesThatLeaveTheDataFolderAreRefused) {
    engine::LogCapture log;
    // Lies beside the data folder, where ".." joined with the file name would lead.
    const auto outside = app.dataDir().parent_path() / "escaped-badges";
    EXPECT_FALSE(IOManager::SerializedDataToLocalFile("..", "escaped-badges", TestBadges{}));
    // Here the file name is an absolute path. Joining one to a folder with std::filesystem drops
    // the folder, so checking the folder name alone would not be enough.
    EXPECT_FALSE(IOManager::SerializedDataToLocalFile("notifications", outside.string(), TestBadges{}));
    EXPECT_FALSE(std::filesystem::exists(outside));
    // Reading is held to the same rule and gives null, as for a missing file.
    EXPECT_EQ(IOManager::LoadJSONFile<TestBadges>("../..", "etc"), nullptr);
    EXPECT_TRUE(log.Contains("refused"));
}

}  // namespace
