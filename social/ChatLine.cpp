/*
 * Reads server chat lines and builds display text from messages; MiniLine joins the escaped name
 * and message and puts before them only a colour that ColorPrefix and IsSafeColor accept.
 */
#include "social/ChatLine.h"

#include <cctype>

#include "engine/json/Reader.h"
#include "engine/json/Writer.h"
#include "engine/ui/Text.h"

namespace Kestrune::ChatLine {

std::optional<ChatResponce> Read(std::string_view line, std::string* error) {
    if (line.empty() || line.find("java.lang.NullPointerException") != std::string_view::npos) return std::nullopt;
    return engine::json::Read<ChatResponce>(line, error);
}

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Controls are escaped first, so the wrapping below sees the final text and no "<" gets past
    // it unwrapped.
    for (char c : engine::Text::EscapeControls(text)) {
        if (c == '<') out += "<noparse><</noparse>";
        else out += c;
    }
    return out;
}

bool IsSafeColor(std::string_view colorHtml) {
    // The length test comes first, so an empty string never reaches the read of index 0.
    if (colorHtml.size() != 7 && colorHtml.size() != 9) return false;
    if (colorHtml[0] != '#') return false;
    for (size_t i = 1; i < colorHtml.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(colorHtml[i]))) return false;
    return true;
}

std::string ColorPrefix(std::string_view colorHtml) {
    if (colorHtml == "#FFFF66" || !IsSafeColor(colorHtml)) return {};
    return "<" + std::string(colorHtml) + ">";
}

std::string MiniLine(const ChatResponce& message) {
    std::string body = EscapeMarkup(message.FromPlayer) + " : " + EscapeMarkup(message.Message.value_or(""));
    std::string prefix = ColorPrefix(message.color_html);
    return prefix.empty() ? body + "<br>" : prefix + body + "</color><br>";
}

// Works on a copy, so the caller's login keeps its values; a failed write gives an empty string.
std::string LoggableLogin(ChatLoginData login) {
    login.email.clear();
    login.passHash.clear();
    login.deviceID.clear();
    return engine::json::Write(login).value_or("");
}

}  // namespace Kestrune::ChatLine
