#pragma once
// A 128-bit bundle hash (the version of a content bundle), kept as 32 lowercase hexadecimal digits
// so that it can name a cache file as it is.
#include <optional>
#include <string>
#include <string_view>

namespace Kestrune {

class Hash128 {
public:
    // 32 hexadecimal digits in either case; nothing for any other text.
    static std::optional<Hash128> Parse(std::string_view hex) {
        if (hex.size() != 32) return std::nullopt;
        Hash128 h;
        for (char c : hex) {
            if (c >= 'A' && c <= 'F') c = char(c - 'A' + 'a');
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
            h.hex_ += c;
        }
        return h;
    }

    const std::string& ToString() const { return hex_; }
    friend bool operator==(const Hash128&, const Hash128&) = default;

private:
    Hash128() = default;
    std::string hex_;
};

}  // namespace Kestrune
