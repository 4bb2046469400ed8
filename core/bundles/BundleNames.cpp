/*
 * Decides whether a name from outside may become part of a path, and rewrites names for logs and
 * request addresses. IsSafeBundleName cuts the name at each '/' and holds every part to the same
 * rules; the two rewriting functions do no such check themselves.
 */
#include "core/bundles/BundleNames.h"

#include <cstdio>

namespace Kestrune::BundleNames {
namespace {

bool AllowedChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ' ';
}

bool IsSafePart(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    // A space at either end disappears in many tools and file systems: the name would not stay one name.
    if (part.front() == ' ' || part.back() == ' ') return false;
    for (char c : part)
        if (!AllowedChar(c)) return false;
    return true;
}

}  // namespace

bool IsSafeBundleName(std::string_view name) {
    if (name.empty()) return false;
    size_t start = 0;
    while (true) {
        size_t slash = name.find('/', start);
        // Leading, trailing and doubled slashes all yield an empty part, which is refused: "a/"
        // leaves "" after the slash.
        if (!IsSafePart(name.substr(start, slash == std::string_view::npos ? slash : slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::string Printable(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        // The backslash is escaped too, so a "\x" in the output always comes from an escape.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string UrlPart(std::string_view name) {
    std::string out;
    for (char c : name) {
        // Only the space is replaced, so the name must have passed IsSafeBundleName first.
        if (c == ' ')
            out += "%20";
        else
            out += c;
    }
    return out;
}

}  // namespace Kestrune::BundleNames
