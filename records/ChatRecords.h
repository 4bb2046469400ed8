#pragma once
// Wire records of the chat server's line protocol: one compact JSON object per line. A line from
// the server without "Action" (or with a null one) is a chat message.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace Kestrune {

// "PING", "SHOW_CHANNELS".
struct ChatData {
    std::string Action;
};
KESTRUNE_RECORD(ChatData, (), (Action));

struct ChatLoginData {
    std::string Action = "LOGIN";
    std::string deviceID;
    std::string email;     // empty unless the saved login is an e-mail one
    std::string passHash;  // likewise; never logged
    std::string playerID;  // decimal
};
KESTRUNE_RECORD(ChatLoginData, (), (Action, deviceID, email, passHash, playerID));

// "SHOW_HISTORY" of one channel; the client does not send it.
struct ChatShowSingleChannnelHistory : ChatData {
    std::string ChannelName;
};
KESTRUNE_RECORD(ChatShowSingleChannnelHistory, (ChatData), (ChannelName));

// A message the player sends into a channel.
struct ChatMessage {
    std::string Channel;
    std::string Message;
};
KESTRUNE_RECORD(ChatMessage, (), (Channel, Message));

// Every line from the server: "DO_LOGIN", "LOGIN_ALRIGHT", "AVALIABLE_CHANNELS" or a chat message.
struct ChatResponce {
    std::optional<std::string> Action;  // absent or null: a chat message
    std::string Channel;
    std::vector<std::string> Channels;
    std::string color;  // not read
    std::string color_html;
    std::string FromPlayer;
    std::string FromPlayerID;  // blank for a system message
    std::string Graphic;
    std::string GraphicPath;  // not read
    std::optional<std::string> Message;  // absent counts as a non-empty message
    std::string Time;
};
KESTRUNE_RECORD(ChatResponce, (),
                (Action, Channel, Channels, color, color_html, FromPlayer, FromPlayerID, Graphic, GraphicPath,
                 Message, Time));

struct ChatChannel {
    std::string Name;
};
KESTRUNE_RECORD(ChatChannel, (), (Name));

}  // namespace Kestrune
