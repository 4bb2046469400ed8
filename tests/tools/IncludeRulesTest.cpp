/*
 * Writes small source trees to disk and checks which quoted includes the checker reports, in what
 * order and words, and which status a run ends with. The tree tests take path and text pairs, have
 * FixtureTree write them under a temporary root, and compare the lines that Violations makes from
 * CheckIncludeRules and FormatViolation. The other tests go through RunIncludeCheck, which adds
 * the summary line, the two output streams and the status. The checker reads from disk, so a tree
 * has to stay alive until its check has returned; each loop pass owns a tree of its own.
 */
#include "tools/include-check/IncludeRules.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Kestrune::Tools::CheckIncludeRules;
using Kestrune::Tools::FormatViolation;
using Kestrune::Tools::RunIncludeCheck;

using Files = std::vector<std::pair<std::string, std::string>>;  // path under the root, text

// A source tree in a fresh temporary folder, removed with everything in it.
class FixtureTree {
public:
    explicit FixtureTree(const Files& files) {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and names the real folder only after the call.
        std::string pattern = (fs::temp_directory_path() / "kestrune-include-check-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        for (const auto& [path, text] : files) {
            // An output stream does not create folders, so they come first: "core/net/A.h" needs
            // core/net. For a file directly under the root, such as "Top.h", the parent is the
            // root itself, and an existing folder is accepted.
            fs::create_directories((root_ / path).parent_path());
            // The stream is a temporary that closes at the end of the statement, so the text is on
            // disk before the checker reads it.
            std::ofstream(root_ / path) << text;
        }
    }
    ~FixtureTree() {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Two copies would own one folder, and the first to go would delete it under the other.
    FixtureTree(const FixtureTree&) = delete;
    FixtureTree& operator=(const FixtureTree&) = delete;

    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

// Keeps the checker's own order and does not sort, so comparing with an expected list also tests
// the order.
std::vector<std::string> Violations(const fs::path& root) {
    std::vector<std::string> lines;
    for (const auto& v : CheckIncludeRules(root).violations) lines.push_back(FormatViolation(v));
    return lines;
}

struct TreeCase {
    const char* name;
    Files files;
    std::vector<std::string> expected;  // by file, then line
};

const std::vector<TreeCase> kTreeCases = {
    {"an upward include is reported with its file, line and rule",
     {{"core/A.h", "#pragma once\n#include <vector>\n#include \"widgets/B.h\"\n"}, {"widgets/B.h", ""}},
     {R"(core/A.h:3: includes "widgets/B.h": core may not include widgets (core sits below widgets))"}},
    {"downward and same-folder includes pass; app also reaches the sample server",
     {{"widgets/W.cpp",
       "#include \"widgets/W.h\"\n#include \"core/C.h\"\n#include \"model/M.h\"\n"
       "#include \"records/R.h\"\n#include \"engine/E.h\"\n"},
      {"app/Main.cpp",
       "#include \"legacy/L.h\"\n#include \"cards/C.h\"\n#include \"widgets/W.h\"\n"
       "#include \"tools/sample-server/SampleServer.h\"\n"}},
     {}},
    {"screen folders include earlier subsystems only",
     {{"armies/Army.cpp", "#include \"cards/Card.h\"\n"},
      {"cards/Card.h", "#include \"armies/Army.h\"\n"},
      {"legacy/L.cpp", "#include \"trip/T.h\"\n#include \"arena/A.h\"\n"},
      {"trip/T.h", "#include \"legacy/L.h\"\n"}},
     {R"(cards/Card.h:1: includes "armies/Army.h": cards may not include armies (cards sits below armies))",
      R"(trip/T.h:1: includes "legacy/L.h": trip may not include legacy (trip sits below legacy))"}},
    {"engine includes nothing of the game, records only engine, model nothing of core",
     {{"engine/E.h", "#include \"engine/F.h\"\n#include \"records/R.h\"\n"},
      {"records/R.h", "#include \"engine/E.h\"\n#include \"model/M.h\"\n"},
      {"model/M.h", "#include \"records/R.h\"\n#include \"core/C.h\"\n"}},
     {R"(engine/E.h:2: includes "records/R.h": engine may not include records (engine sits below records))",
      R"(model/M.h:2: includes "core/C.h": model may not include core (model sits below core))",
      R"(records/R.h:2: includes "model/M.h": records may not include model (records sits below model))"}},
    {"the sample server includes no screen nor widget",
     {{"tools/S.cpp",
       "#include \"tools/S.h\"\n#include \"core/C.h\"\n#include \"model/M.h\"\n"
       "#include \"cards/C.h\"\n#include \"widgets/W.h\"\n"}},
     {R"(tools/S.cpp:4: includes "cards/C.h": tools may not include cards )"
      "(tools includes only tools, engine, records, model, core)",
      R"(tools/S.cpp:5: includes "widgets/W.h": tools may not include widgets )"
      "(tools includes only tools, engine, records, model, core)"}},
    {"tests, bench and fuzz include anything",
     {{"tests/core/T.cpp",
       "#include \"app/A.h\"\n#include \"tools/S.h\"\n#include \"legacy/L.h\"\n#include \"tests/support/H.h\"\n"},
      {"bench/B.cpp", "#include \"app/A.h\"\n#include \"tests/support/H.h\"\n"},
      {"fuzz/F.cpp", "#include \"tools/S.h\"\n#include \"bench/B.h\"\n"}},
     {}},
    {"no layer includes tests, and only app includes tools",
     {{"app/A.cpp", "#include \"tests/support/H.h\"\n"}, {"core/C.cpp", "#include \"tools/S.h\"\n"}},
     {R"(app/A.cpp:1: includes "tests/support/H.h": app may not include tests (tests is outside the layers))",
      R"(core/C.cpp:1: includes "tools/S.h": core may not include tools (tools is outside the layers))"}},
    {"a relative include is checked where it lands in the tree, and skipped when it lands nowhere",
     {{"core/net/A.h",
       "#include \"B.h\"\n#include \"../../widgets/W.h\"\n#include \"Missing.h\"\n#include \"../../../Outside.h\"\n"
       "#include \"../../cmake/Unruled.h\"\n"},
      {"core/net/B.h", ""},
      {"widgets/W.h", "#include \"../core/net/B.h\"\n"},
      {"cmake/Unruled.h", ""}},
     {R"(core/net/A.h:2: includes "../../widgets/W.h": core may not include widgets (core sits below widgets))"}},
    {"angle includes and lines that only mention an include are ignored; spacing is not",
     {{"core/C.h",
       "#include <widgets/W.h>\n// #include \"widgets/W.h\"\nconst char* s = \"#include \\\"widgets/W.h\\\"\";\n"
       "  #  include\t\"widgets/W.h\"  // spaced\n"}},
     {R"(core/C.h:4: includes "widgets/W.h": core may not include widgets (core sits below widgets))"}},
    {"only source files of the ruled folders are read",
     {{"core/A.hpp", "#include \"widgets/W.h\"\n"},
      {"core/B.cc", "#include \"widgets/W.h\"\n"},
      {"core/notes.txt", "#include \"widgets/W.h\"\n"},
      {"core/.cache/C.h", "#include \"widgets/W.h\"\n"},
      {"build/core/C.h", "#include \"widgets/W.h\"\n"},
      {".git/core/C.h", "#include \"widgets/W.h\"\n"},
      {"scripts/S.cpp", "#include \"widgets/W.h\"\n"},
      {"Top.h", "#include \"widgets/W.h\"\n"}},
     {R"(core/A.hpp:1: includes "widgets/W.h": core may not include widgets (core sits below widgets))",
      R"(core/B.cc:1: includes "widgets/W.h": core may not include widgets (core sits below widgets))"}},
};

TEST(IncludeRulesTest, TreesReportExactlyTheirForbiddenIncludes) {
    for (const TreeCase& c : kTreeCases) {
        SCOPED_TRACE(c.name);
        FixtureTree tree(c.files);
        // The whole lists are compared, so a surplus report fails as much as a missing one, and a
        // case with an empty list demands silence.
        EXPECT_EQ(Violations(tree.Root()), c.expected);
    }
}

struct RunCase {
    const char* name;
    Files files;
    // 0 for a tree without violations, 1 when there is at least one.
    int status;
    std::string out;
};

TEST(IncludeRulesTest, RunPrintsViolationsAndACountOfScannedFilesAndSetsTheStatus) {
    // The summary counts files read, not includes. The first tree holds three files, but scripts
    // has no rules, so two are counted. In the second, both violations come from one file, and
    // "cards/K.h" is reported without being in the tree or in the count.
    const RunCase cases[] = {
        {"clean tree",
         {{"widgets/W.h", "#include \"core/C.h\"\n"}, {"core/C.h", ""}, {"scripts/S.cpp", ""}},
         0,
         "include rules: 2 files checked, no violation\n"},
        {"upward includes",
         {{"core/C.h", "#include \"widgets/W.h\"\n#include \"cards/K.h\"\n"}, {"widgets/W.h", ""}},
         1,
         "core/C.h:1: includes \"widgets/W.h\": core may not include widgets (core sits below widgets)\n"
         "core/C.h:2: includes \"cards/K.h\": core may not include cards (core sits below cards)\n"
         "include rules: 2 files checked, 2 violations\n"},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureTree tree(c.files);
        std::ostringstream out, err;
        EXPECT_EQ(RunIncludeCheck(tree.Root(), out, err), c.status);
        EXPECT_EQ(out.str(), c.out);
        // Violations are a result and go to the normal output; the error stream stays empty even
        // when the status is 1.
        EXPECT_EQ(err.str(), "");
    }
}

TEST(IncludeRulesTest, MissingRootIsAnErrorNotACleanTree) {
    FixtureTree tree({});
    std::ostringstream out, err;
    // The root exists but "absent" under it does not. Status 2 keeps a check that could not run
    // apart from 0 and from 1, and the message has to name the path.
    EXPECT_EQ(RunIncludeCheck(tree.Root() / "absent", out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("absent"), std::string::npos);
}

}  // namespace
