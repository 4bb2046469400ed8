#pragma once
// How the guild records' string values read: decimal integers (the whole text, an optional sign)
// and booleans ("true"/"false" in any letter case). Anything else reads as nothing.
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrune::GuildValues {

template <class Int = int>
std::optional<Int> Decimal(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::string_view s = *text;
    if (s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '-') return std::nullopt;
    }
    Int value{};
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

inline std::optional<bool> Boolean(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    std::string lower;
    for (char c : *text) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

inline bool Present(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace Kestrune::GuildValues
