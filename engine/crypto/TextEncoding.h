#pragma once
// Text encodings: UTF-8 (the client's own text) and ISO-8859-1 (what the server hashes passwords in).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::crypto {

// Returned by DecodeUtf8 for a malformed sequence (overlong, surrogate, above U+10FFFF, cut short).
inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// Decodes the code point starting at `pos` and moves `pos` past it; on a malformed sequence returns
// kInvalidCodePoint and moves `pos` one byte on, so a caller can resume. `pos` must be < text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends `codePoint` (at most U+10FFFF, not a surrogate) as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

bool IsValidUtf8(std::string_view text);

// One byte per character; a character outside ISO-8859-1, or a malformed UTF-8 byte, becomes '?'.
std::string Utf8ToLatin1(std::string_view utf8);

// Every byte is the character of the same number.
std::string Latin1ToUtf8(std::string_view latin1);

}  // namespace engine::crypto
