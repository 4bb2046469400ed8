#pragma once
// Checks for names that come from the bundle manifest or the server before they become part of a
// path: a cache file or a request address (lookups by name in memory take names as they stand).
// Bundle names carry folders ("cardsgraphic/cards/card_101"), single "/" between non-empty parts.
// Allowed characters: ASCII letters, digits, '_', '-', '.', ' '; no part may be "." or "..", nor
// start or end with a space (a part of spaces only included).
// Anything else is refused, so a name can never leave its folder.
#include <string>
#include <string_view>

namespace Kestrune::BundleNames {

bool IsSafeBundleName(std::string_view name);
// The name as a log line may show it: control and non-ASCII bytes as "\xNN".
std::string Printable(std::string_view name);
// The name as it goes into a request address (a space as "%20").
std::string UrlPart(std::string_view name);

}  // namespace Kestrune::BundleNames
