#include "engine/json/Writer.h"

#include <charconv>
#include <cmath>

#include "engine/crypto/TextEncoding.h"

namespace engine::json {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& text, unsigned unit) {
    const char escape[6] = {'\\', 'u', kHexDigits[(unit >> 12) & 0xF], kHexDigits[(unit >> 8) & 0xF],
                            kHexDigits[(unit >> 4) & 0xF], kHexDigits[unit & 0xF]};
    text.append(escape, sizeof escape);
}

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\' || c >= 0x80; }

// Appends the escape of the character at `pos` and moves past it; false when it is not UTF-8.
bool AppendEscaped(std::string& text, std::string_view utf8, std::size_t& pos) {
    const auto c = static_cast<unsigned char>(utf8[pos]);
    if (c < 0x80) {
        ++pos;
        switch (c) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\b': text += "\\b"; break;
            case '\f': text += "\\f"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default: AppendUnicodeEscape(text, c);
        }
        return true;
    }
    const char32_t codePoint = crypto::DecodeUtf8(utf8, pos);
    if (codePoint == crypto::kInvalidCodePoint) return false;
    if (codePoint < 0x10000) {
        AppendUnicodeEscape(text, codePoint);
    } else {
        const char32_t offset = codePoint - 0x10000;
        AppendUnicodeEscape(text, 0xD800 + (offset >> 10));
        AppendUnicodeEscape(text, 0xDC00 + (offset & 0x3FF));
    }
    return true;
}

}  // namespace

void Output::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (hasItems_.empty()) return;
    if (hasItems_.back()) text_ += ',';
    hasItems_.back() = true;
    if (indented_) {
        text_ += '\n';
        text_.append(2 * hasItems_.size(), ' ');
    }
}

void Output::Close(char bracket) {
    const bool hadItems = hasItems_.back();
    hasItems_.pop_back();
    if (indented_ && hadItems) {
        text_ += '\n';
        text_.append(2 * hasItems_.size(), ' ');
    }
    text_ += bracket;
}

void Output::BeginObject() {
    BeforeValue();
    text_ += '{';
    hasItems_.push_back(false);
}

void Output::EndObject() { Close('}'); }

void Output::BeginArray() {
    BeforeValue();
    text_ += '[';
    hasItems_.push_back(false);
}

void Output::EndArray() { Close(']'); }

bool Output::Key(std::string_view name) {
    BeforeValue();
    if (!AppendString(name)) return false;
    text_ += indented_ ? ": " : ":";
    afterKey_ = true;
    return true;
}

bool Output::String(std::string_view utf8) {
    BeforeValue();
    return AppendString(utf8);
}

bool Output::AppendString(std::string_view utf8) {
    text_ += '"';
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t plain = pos;
        while (plain < utf8.size() && !NeedsEscape(static_cast<unsigned char>(utf8[plain]))) ++plain;
        text_.append(utf8.data() + pos, plain - pos);
        pos = plain;
        if (pos < utf8.size() && !AppendEscaped(text_, utf8, pos)) return Fail("text is not UTF-8");
    }
    text_ += '"';
    return true;
}

void Output::Integer(std::int64_t value) {
    BeforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
}

void Output::Unsigned(std::uint64_t value) {
    BeforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
}

void Output::AppendNumberText(const char* begin, const char* end) {
    text_.append(begin, end);
    if (std::string_view(begin, end - begin).find_first_of(".e") == std::string_view::npos) text_ += ".0";
}

bool Output::Number(double value) {
    if (!std::isfinite(value)) return Fail("number is not finite");
    BeforeValue();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    AppendNumberText(buffer, result.ptr);
    return true;
}

bool Output::Number(float value) {
    if (!std::isfinite(value)) return Fail("number is not finite");
    BeforeValue();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    AppendNumberText(buffer, result.ptr);
    return true;
}

void Output::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
}

void Output::Null() {
    BeforeValue();
    text_ += "null";
}

bool Output::Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
}

std::string LocalFileText(std::string_view json) {
    std::string text = "\xEF\xBB\xBF";
    text.append(json);
    text += '\n';
    return text;
}

std::string_view StripByteOrderMark(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

}  // namespace engine::json
