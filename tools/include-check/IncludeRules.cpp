/*
 * Walks a source tree and reports quoted includes that lead from one top-level folder to another
 * against the folder tables. For each file SourceFiles finds, CheckFile reads the lines,
 * QuotedInclude extracts the path, TargetFolder names the folder it lands in and IncludeRefusal
 * returns a reason or nothing. A folder in neither kLayers nor kOutside is ignored, both as a
 * source and as a target. Failures travel as exceptions up to RunIncludeCheck, which turns them
 * into an exit code.
 */
#include "tools/include-check/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace Kestrune::Tools {
namespace {

namespace fs = std::filesystem;

// This table mirrors the layer table of ARCHITECTURE.md ("Layers: arrows point down"); change the
// two together.
// The layers, lowest first: a folder may include itself and every folder before it.
constexpr std::string_view kLayers[] = {
    "engine", "records", "model", "core", "widgets",
    "cards", "armies", "battle", "campaign", "shop", "social", "arena", "trip", "legacy",  // subsystem order
    "app",
};
// Arrows the layer order does not give.
constexpr std::pair<std::string_view, std::string_view> kExtraArrows[] = {
    {"app", "tools"},  // the app starts the sample server
};
// Folders outside the layers, each with the folders it may include; none listed: any folder.
struct OutsideFolder {
    std::string_view name;
    std::vector<std::string_view> mayInclude;
};
// Including from one's own folder is accepted before this list is read, so "tools" naming itself
// matters only for the text of a refusal.
const OutsideFolder kOutside[] = {
    {"tools", {"tools", "engine", "records", "model", "core"}},  // the sample server never sees screens
    {"tests", {}},
    {"bench", {}},
    {"fuzz", {}},
};

// The position is the rank: "engine" is 0, "core" is 3, and -1 means the folder is not a layer.
int LayerOf(std::string_view folder) {
    auto it = std::find(std::begin(kLayers), std::end(kLayers), folder);
    return it == std::end(kLayers) ? -1 : static_cast<int>(it - std::begin(kLayers));
}

// The result points into the constant table, so it stays valid; null means the folder is not
// listed there.
const OutsideFolder* OutsideOf(std::string_view folder) {
    for (const OutsideFolder& outside : kOutside)
        if (outside.name == folder) return &outside;
    return nullptr;
}

// The comparison is case-sensitive, so ".H" does not count.
bool IsSourceFile(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// Every source file under the ruled folders, relative to ROOT, sorted so the report is stable.
std::vector<fs::path> SourceFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        if (!top.is_directory() || !IsRuledFolder(top.path().filename().string())) continue;
        for (auto it = fs::recursive_directory_iterator(top.path()); it != fs::recursive_directory_iterator();
             ++it) {
            if (it->is_directory() && it->path().filename().string().starts_with(".")) {
                // `continue` alone would skip only the entry; this keeps the walk from descending
                // into the dot folder.
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file() && IsSourceFile(it->path()))
                files.push_back(it->path().lexically_relative(root));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The ruled top-level folder an include of FILE lands in; empty when the rules do not cover it.
std::string TargetFolder(const fs::path& root, const fs::path& file, const std::string& include) {
    const fs::path path(include);
    if (path.empty() || path.is_absolute()) return {};
    const std::string first = path.begin()->string();
    // A ruled folder name in front decides without looking at the disk: "model/player/Player.h"
    // gives "model".
    if (IsRuledFolder(first)) return first;
    // Otherwise the path is taken from the including file's folder: "../../model/X.h" in
    // "core/controller/A.cpp" becomes "model/X.h". A result that climbs out of the root or does
    // not exist, such as a library header found elsewhere, is not covered.
    const fs::path resolved = (file.parent_path() / path).lexically_normal();
    if (resolved.empty() || *resolved.begin() == ".." || !fs::exists(root / resolved)) return {};
    const std::string top = resolved.begin()->string();
    return IsRuledFolder(top) ? top : std::string();
}

void CheckFile(const fs::path& root, const fs::path& file, IncludeReport& report) {
    std::ifstream in(root / file);
    // Thrown rather than skipped, so an unreadable file cannot be counted as checked.
    if (!in) throw std::runtime_error("cannot read " + (root / file).string());
    const std::string folder = file.begin()->string();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::optional<std::string> include = QuotedInclude(line);
        if (!include) continue;
        const std::string target = TargetFolder(root, file, *include);
        if (target.empty()) continue;
        if (std::optional<std::string> rule = IncludeRefusal(folder, target))
            report.violations.push_back({file.generic_string(), number, *include, folder, target, *rule});
    }
}

std::string Join(const std::vector<std::string_view>& names) {
    std::string joined;
    for (std::string_view name : names) joined += (joined.empty() ? "" : ", ") + std::string(name);
    return joined;
}

}  // namespace

bool IsRuledFolder(std::string_view folder) { return LayerOf(folder) >= 0 || OutsideOf(folder) != nullptr; }

// `from` must be a ruled folder: an unknown one has rank -1 and would be reported as sitting below
// its target. An empty result means the include is allowed.
std::optional<std::string> IncludeRefusal(std::string_view from, std::string_view to) {
    if (from == to) return std::nullopt;
    if (const OutsideFolder* outside = OutsideOf(from)) {
        const auto& may = outside->mayInclude;
        if (may.empty() || std::find(may.begin(), may.end(), to) != may.end()) return std::nullopt;
        return std::string(from) + " includes only " + Join(may);
    }
    // Has to come before the rank lookup: "tools" has no rank, so app to tools would be refused as
    // outside the layers.
    for (const auto& [a, b] : kExtraArrows)
        if (a == from && b == to) return std::nullopt;
    const int target = LayerOf(to);
    if (target < 0) return std::string(to) + " is outside the layers";
    // Only a lower rank is allowed: core (3) may include model (2), while model including core
    // yields "model sits below core".
    if (target < LayerOf(from)) return std::nullopt;
    return std::string(from) + " sits below " + std::string(to);
}

// Accepts blanks around the hash and after the keyword, so `  # include "a/B.h"` gives `a/B.h`.
// Angle brackets, an empty path and a missing closing quote give nothing.
std::optional<std::string> QuotedInclude(std::string_view line) {
    auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    // Consumes the token only on a match; `line` is a by-value view, so the caller's text is
    // untouched.
    auto take = [&line](std::string_view token) {
        if (!line.starts_with(token)) return false;
        line.remove_prefix(token.size());
        return true;
    };
    skipBlanks();
    if (!take("#")) return std::nullopt;
    skipBlanks();
    if (!take("include")) return std::nullopt;
    skipBlanks();
    if (!take("\"")) return std::nullopt;
    const size_t end = line.find('"');
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    return std::string(line.substr(0, end));
}

IncludeReport CheckIncludeRules(const fs::path& root) {
    IncludeReport report;
    for (const fs::path& file : SourceFiles(root)) {
        CheckFile(root, file, report);
        ++report.filesChecked;
    }
    return report;
}

// Gives, for example, `model/A.h:3: includes "core/B.h": model may not include core (model sits
// below core)`.
std::string FormatViolation(const IncludeViolation& v) {
    return v.file + ":" + std::to_string(v.line) + ": includes \"" + v.include + "\": " + v.folder +
           " may not include " + v.target + " (" + v.rule + ")";
}

// Returns 0 without violations, 1 with some and 2 when the check could not be completed; in that
// last case nothing is written to `out`.
int RunIncludeCheck(const fs::path& root, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    // The overload with an error code returns false for a missing path instead of throwing.
    if (!fs::is_directory(root, ec)) {
        err << "include rules: " << root.string() << " is not a folder\n";
        return 2;
    }
    IncludeReport report;
    try {
        report = CheckIncludeRules(root);
    } catch (const std::exception& e) {
        err << "include rules: " << e.what() << '\n';
        return 2;
    }
    for (const IncludeViolation& v : report.violations) out << FormatViolation(v) << '\n';
    const size_t count = report.violations.size();
    out << "include rules: " << report.filesChecked << (report.filesChecked == 1 ? " file" : " files")
        << " checked, ";
    if (count == 0)
        out << "no violation\n";
    else
        out << count << (count == 1 ? " violation\n" : " violations\n");
    return count == 0 ? 0 : 1;
}

}  // namespace Kestrune::Tools
