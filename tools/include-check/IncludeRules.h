#pragma once
// The include rules of the source tree: which top-level folder may include which (the layer table
// of ARCHITECTURE.md). Only quoted includes count; angle-bracket ones are system and library headers.
// A quoted include whose first component is a known top-level folder lands in that folder; any other
// is resolved from the including file's folder and counts only when it names a file in the tree.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrune::Tools {

struct IncludeViolation {
    std::string file;      // relative to the root, "/"-separated
    int line = 0;          // 1-based
    std::string include;   // the path between the quotes, as written
    std::string folder;    // the including file's top-level folder
    std::string target;    // the top-level folder the include lands in
    std::string rule;      // why that arrow is refused, e.g. "core sits below widgets"
};

struct IncludeReport {
    int filesChecked = 0;
    std::vector<IncludeViolation> violations;  // by file, then line
};

// Whether FOLDER is one the rules cover; only these are scanned.
bool IsRuledFolder(std::string_view folder);

// Why a file in FROM may not include one in TO; nullopt when it may. Both are ruled folders.
std::optional<std::string> IncludeRefusal(std::string_view from, std::string_view to);

// The path of a quoted "#include" line; nullopt for any other line.
std::optional<std::string> QuotedInclude(std::string_view line);

// Checks every .h, .hpp, .cpp and .cc file under the ruled folders of ROOT (dot-folders skipped).
// Throws std::filesystem::filesystem_error when ROOT cannot be walked.
IncludeReport CheckIncludeRules(const std::filesystem::path& root);

// FILE:LINE: includes "PATH": FOLDER may not include TARGET (RULE)
std::string FormatViolation(const IncludeViolation& violation);

// Checks ROOT, writes each violation and a one-line summary to OUT; returns the exit status:
// 0 when none, 1 when any, 2 when ROOT is not a folder that can be read (the reason goes to ERR).
int RunIncludeCheck(const std::filesystem::path& root, std::ostream& out, std::ostream& err);

}  // namespace Kestrune::Tools
