/*
 * Turns raw rich text into the plain text a player sees, and into single-line forms with control
 * characters made visible. Strip removes markup in one pass over the bytes, with TagLength and
 * BreakLength deciding whether a '<' opens something it knows. ToUpper, OneLine and EscapeControls
 * then work on the result as UTF-8. LineText chains these steps, while VisibleText stops before
 * line breaks and controls are rewritten.
 */
#include "engine/ui/Text.h"

#include <array>
#include <cctype>

namespace engine {

namespace {
// Names are compared in lower case, so entries must be lower case too. An unlisted name stays in
// the text, including "br", which is handled apart.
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
        // Only 6 or 8 hex digits followed directly by '>' count. "<#FF8800>" has its '>' at offset
        // 8, so the length is 9.
        return (digits == 6 || digits == 8) && k < raw.size() && raw[k] == '>' ? k - i + 1 : 0;
    }
    if (j < raw.size() && raw[j] == '/') ++j;
    size_t nameStart = j;
    while (j < raw.size() && std::isalpha(static_cast<unsigned char>(raw[j]))) ++j;
    std::string name;
    for (size_t k = nameStart; k < j; ++k) name += char(std::tolower(static_cast<unsigned char>(raw[k])));
    // An empty name is unknown too, which keeps text such as "a < b" or "<3" intact.
    if (!KnownTag(name)) return 0;
    if (j < raw.size() && raw[j] == '=') {
        // A value runs to the first '>', so "<color=red>" is 11 bytes long. Without a '>' the text
        // stays as it is.
        size_t close = raw.find('>', j);
        return close == std::string_view::npos ? 0 : close - i + 1;
    }
    return j < raw.size() && raw[j] == '>' ? j - i + 1 : 0;
}

// Writes at most three bytes, so c must not exceed 0xFFFF.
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
            // Capitals lie 0x20 below these letters, so 0xE9 becomes 0xC9 and 0x44F becomes 0x42F.
            // The division sign 0xF7 sits among them but has no capital; 0xFF is left out because
            // its capital is not in Latin-1.
            if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F)) c -= 0x20;
            else if (c >= 0x450 && c <= 0x45F) c -= 0x50;
            AppendUtf8(out, c);
            i += 2;
            continue;
        }
        // Bytes of longer sequences come through here one at a time and so stay unchanged.
        out += char(b);
        ++i;
    }
    return out;
}
}  // namespace

namespace {
// "<br>", "<br/>" or "<br />" in any letter case at raw[i]: its length, else 0.
size_t BreakLength(std::string_view raw, size_t i) {
    for (std::string_view form : {"<br>", "<br/>", "<br />"}) {
        if (raw.size() - i < form.size()) continue;
        bool same = true;
        for (size_t k = 0; k < form.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(raw[i + k])) == form[k];
        if (same) return form.size();
    }
    return 0;
}

// The control character at s[i] (one to three bytes of UTF-8), else 0; its length in `length`.
char32_t ControlAt(std::string_view s, size_t i, size_t& length) {
    auto b = static_cast<unsigned char>(s[i]);
    length = 1;
    // A NUL byte returns 0, the same as no control; AppendEscaped tells them apart by the byte
    // itself.
    if (b < 0x20 || b == 0x7F) return b;
    if (b == 0xC2 && i + 1 < s.size()) {
        auto c = static_cast<unsigned char>(s[i + 1]);
        // After the lead byte 0xC2 the second byte equals the code point, so C2 85 is U+0085.
        if (c >= 0x80 && c <= 0x9F) { length = 2; return c; }
    }
    if (b == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80) {
        auto c = static_cast<unsigned char>(s[i + 2]);
        // E2 80 A8 and E2 80 A9 are the line and paragraph separators: 0x2000 + 0xA8 - 0x80 =
        // 0x2028.
        if (c == 0xA8 || c == 0xA9) { length = 3; return 0x2000 + c - 0x80; }
    }
    return 0;
}

// Appends one character as a player is shown it: a byte that starts no control (`control` 0) as
// it is, a control as its escape (\n, \u0085).
void AppendEscaped(std::string& out, char first, char32_t control) {
    if (control == 0 && first != '\0') {
        out += first;
        return;
    }
    if (control == '\n') out += "\\n";
    else if (control == '\r') out += "\\r";
    else if (control == '\t') out += "\\t";
    else {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u";
        // Four hex digits, highest first, so 0x85 ends as 0085.
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(control >> shift) & 0xF];
    }
}

std::string Strip(std::string_view raw, bool breaksAsLineFeeds) {
    std::string out;
    out.reserve(raw.size());
    static constexpr std::string_view kNoParse = "<noparse>", kNoParseEnd = "</noparse>";
    for (size_t i = 0; i < raw.size();) {
        // Checked before tags, since everything up to the closing marker is copied verbatim, tags
        // and breaks included. Without a closing marker that is the rest of the text.
        if (raw.substr(i, kNoParse.size()) == kNoParse) {
            size_t end = raw.find(kNoParseEnd, i + kNoParse.size());
            size_t stop = end == std::string_view::npos ? raw.size() : end;
            out.append(raw.substr(i + kNoParse.size(), stop - i - kNoParse.size()));
            i = end == std::string_view::npos ? raw.size() : end + kNoParseEnd.size();
            continue;
        }
        if (raw[i] == '<') {
            if (size_t n = TagLength(raw, i)) { i += n; continue; }
            // Without breaksAsLineFeeds a "<br>" remains as literal text.
            if (size_t n = breaksAsLineFeeds ? BreakLength(raw, i) : 0) { out += '\n'; i += n; continue; }
        }
        out += raw[i++];
    }
    return out;
}
}  // namespace

std::string Text::StripRichText(std::string_view raw) { return Strip(raw, false); }

std::string Text::LineText() const {
    std::string shown = richText ? Strip(text, true) : text;
    // A break that ends the text (as each mini-chat line does) starts no line a player sees.
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
    // Upper-casing comes first; done afterwards it would also change the escapes, turning \n into
    // \N.
    return OneLine(upperCase ? ToUpper(shown) : shown);
}

std::string Text::OneLine(std::string_view shown) {
    std::string out;
    out.reserve(shown.size());
    for (size_t i = 0; i < shown.size();) {
        size_t n = 1;
        char32_t c = ControlAt(shown, i, n);
        // The pair \r\n is one break: the \r is dropped and the \n writes the separator, so
        // "a\r\nb" becomes "a / b".
        if (c == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n') { ++i; continue; }
        if (c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029) out += " / ";
        else AppendEscaped(out, shown[i], c);
        i += n;
    }
    return out;
}

// Unlike OneLine, this writes a line feed as the two characters \n, so breaks remain
// distinguishable from a typed " / ".
std::string Text::EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        char32_t c = ControlAt(text, i, n);
        AppendEscaped(out, text[i], c);
        i += n;
    }
    return out;
}

// Real line feeds and "<br>" tags both stay in this result, whereas LineText replaces them.
std::string Text::VisibleText() const {
    std::string shown = richText ? StripRichText(text) : text;
    return upperCase ? ToUpper(shown) : shown;
}

}  // namespace engine
