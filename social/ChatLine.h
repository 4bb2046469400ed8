#pragma once
// The chat's line handling that needs no connection: reading a server line, and turning player
// text into rich text that cannot forge markup.
#include <optional>
#include <string>
#include <string_view>

#include "records/ChatRecords.h"

namespace Kestrune::ChatLine {

// The record of one server line; nothing for a line that is dropped (empty, the server's
// "java.lang.NullPointerException" report) or that is not a ChatResponce (`error` says why).
std::optional<ChatResponce> Read(std::string_view line, std::string* error = nullptr);

// Player text as rich text that shows exactly as typed, on its own line: every '<' is kept out of
// the markup, and a line feed or other control character shows as an escape ("\n"), so that it
// cannot start a line that seems to come from someone else.
std::string EscapeMarkup(std::string_view text);
// A colour the server gave, when it is "#RRGGBB" or "#RRGGBBAA"; anything else is no colour.
bool IsSafeColor(std::string_view colorHtml);
// The colour tag before a message ("<#RRGGBB>"), empty for the plain colour "#FFFF66" or one
// that is not a colour.
std::string ColorPrefix(std::string_view colorHtml);
// One message as a mini-chat line: "NAME : TEXT<br>", coloured unless plain.
std::string MiniLine(const ChatResponce& message);

// The login line with the e-mail, the password hash and the device id blanked, for the log.
std::string LoggableLogin(ChatLoginData login);

}  // namespace Kestrune::ChatLine
