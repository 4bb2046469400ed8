#include "engine/ui/Text.h"

#include <array>
#include <cctype>

namespace engine {

namespace {
constexpr std::array<std::string_view, 17> kTags = {
    "b", "i", "u", "s", "color", "size", "material", "font", "alpha", "mark",
    "sup", "sub", "uppercase", "lowercase", "smallcaps", "cspace", "voffset"};

bool KnownTag(std::string_view name) {
    for (auto t : kTags)
        if (t == name) return true;
    return false;
}

// Length of a known tag starting at raw[i] == '<', or 0 when it is plain text.
size_t TagLength(std::string_view raw, size_t i) {
    size_t j = i + 1;
    if (j < raw.size() && raw[j] == '#') {  // the colour shorthand <#RRGGBB> / <#RRGGBBAA>
        size_t k = j + 1;
        while (k < raw.size() && std::isxdigit(static_cast<unsigned char>(raw[k]))) ++k;
        size_t digits = k - j - 1;
        return (digits == 6 || digits == 8) && k < raw.size() && raw[k] == '>' ? k - i + 1 : 0;
    }
    if (j < raw.size() && raw[j] == '/') ++j;
    size_t nameStart = j;
    while (j < raw.size() && std::isalpha(static_cast<unsigned char>(raw[j]))) ++j;
    std::string name;
    for (size_t k = nameStart; k < j; ++k) name += char(std::tolower(static_cast<unsigned char>(raw[k])));
    if (!KnownTag(name)) return 0;
    if (j < raw.size() && raw[j] == '=') {
        size_t close = raw.find('>', j);
        return close == std::string_view::npos ? 0 : close - i + 1;
    }
    return j < raw.size() && raw[j] == '>' ? j - i + 1 : 0;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) { out += char(c); return; }
    if (c < 0x800) { out += char(0xC0 | (c >> 6)); out += char(0x80 | (c & 0x3F)); return; }
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
}

// Upper case for ASCII, Latin-1 and Cyrillic letters; other bytes are copied as they are.
std::string ToUpper(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) { out += char(std::toupper(b)); ++i; continue; }
        if ((b & 0xE0) == 0xC0 && i + 1 < s.size()) {
            char32_t c = char32_t((b & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F)) c -= 0x20;
            else if (c >= 0x450 && c <= 0x45F) c -= 0x50;
            AppendUtf8(out, c);
            i += 2;
            continue;
        }
        out += char(b);
        ++i;
    }
    return out;
}
}  // namespace

std::string Text::StripRichText(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    static constexpr std::string_view kNoParse = "<noparse>", kNoParseEnd = "</noparse>";
    for (size_t i = 0; i < raw.size();) {
        if (raw.substr(i, kNoParse.size()) == kNoParse) {
            size_t end = raw.find(kNoParseEnd, i + kNoParse.size());
            size_t stop = end == std::string_view::npos ? raw.size() : end;
            out.append(raw.substr(i + kNoParse.size(), stop - i - kNoParse.size()));
            i = end == std::string_view::npos ? raw.size() : end + kNoParseEnd.size();
            continue;
        }
        if (raw[i] == '<')
            if (size_t n = TagLength(raw, i)) { i += n; continue; }
        out += raw[i++];
    }
    return out;
}

std::string Text::VisibleText() const {
    std::string shown = richText ? StripRichText(text) : text;
    return upperCase ? ToUpper(shown) : shown;
}

}  // namespace engine
