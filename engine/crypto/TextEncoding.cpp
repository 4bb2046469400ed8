/*
 * Converts text between UTF-8 and ISO-8859-1 by way of code points. DecodeUtf8 is where malformed
 * input is recognised; IsValidUtf8 and Utf8ToLatin1 loop on it and rely on it moving the position
 * forward on every call, so that their loops end. AppendUtf8 goes the opposite way, and
 * Latin1ToUtf8 feeds it one byte at a time.
 */
#include "engine/crypto/TextEncoding.h"

namespace engine::crypto {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The smallest code point that needs this length: C0 80 decodes to 0, which is below 0x80, so
    // it is rejected as overlong.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kInvalidCodePoint;
    }
    // Must come before the loop below, which reads up to text[pos + length - 1] without a further
    // bounds check.
    if (text.size() - pos < length) {
        ++pos;
        return kInvalidCodePoint;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            ++pos;
            return kInvalidCodePoint;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++pos;
        return kInvalidCodePoint;
    }
    pos += length;
    return codePoint;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (DecodeUtf8(text, pos) == kInvalidCodePoint) return false;
    }
    return true;
}

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t codePoint = DecodeUtf8(utf8, pos);
        // kInvalidCodePoint is above 0xFF, so malformed bytes take the '?' branch without a test
        // of their own.
        out += codePoint <= 0xFF ? static_cast<char>(codePoint) : '?';
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    // Without the unsigned cast, a signed char 0xE9 would widen to 0xFFFFFFE9 instead of 0xE9,
    // which is written as C3 A9.
    for (char c : latin1) AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

}  // namespace engine::crypto
