/*
 * Finds an answer header by name, ignoring letter case, and returns a copy of its value.
 */
#include "engine/net/HttpTypes.h"

#include <algorithm>
#include <cctype>

namespace engine::net {

std::optional<std::string> HttpResult::Header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    // Walks in arrival order, so of two headers with equal names the earlier one wins.
    for (const HttpHeader& h : headers)
        if (same(h.name, name)) return h.value;
    return std::nullopt;
}

}  // namespace engine::net
