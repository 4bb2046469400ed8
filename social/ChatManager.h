#pragma once
// The chat client: one line connection (engine::net::LineSocket, polled by the frame loop) to the
// chat server while the player is logged in, on an object "ChatManager" kept across scenes. It
// logs in when the server asks, learns the channels, pings every 60 seconds (a failed ping
// reconnects, and so does a round with no link at all), sends the player's messages into the
// current channel (one that cannot go now is announced and sent after the next chat login) and
// keeps every message of the connection. Connecting never blocks a frame: it runs as a task with a time-out.
//
// Listeners of NewMessage stay subscribed across reconnects; a new connection only empties the
// stored messages. When the logged-in player changes, the client reconnects as the new player.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/controller/BaseScene.h"
#include "engine/event/Event.h"
#include "engine/net/LineSocket.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "records/ChatRecords.h"
#include "social/ChatMiniUI.h"

namespace Kestrune {

class ChatManager : public engine::Behaviour {
public:
    static constexpr double kConnectTimeoutSeconds = 10;
    static constexpr double kPingSeconds = 60;
    static constexpr int kMiniChatLines = 26;
    // Shown when a message cannot be sent now; it goes out after the next chat login.
    static constexpr const char* kNotSentText =
        "The chat is not connected. Your message will be sent when the chat connects again.";

    // The registered client, made on first use on an object "ChatManager" kept across scenes.
    static ChatManager& Instance();
    static ChatManager* Find();

    std::unique_ptr<engine::net::LineSocket> tc;  // none before the first connection attempt
    std::vector<ChatResponce> chatMesseges;       // this connection's messages, all channels
    engine::Event<const ChatResponce&> NewMessage;
    engine::Event<> loggedInEvent;
    engine::Ref<ChatMiniUI> currentChatGOInstance;
    engine::Ref<BaseScene> scene;
    std::string miniChatTemplate = ChatMiniUI::kTemplate;

    // Lets the app run in the background; connects once a logged-in player first asks.
    void StartChat();
    void ShowChat(bool enabled);
    void SendMessage(const std::string& text);
    void MiniChatForceUpdate();
    void OpenPopUpChat();
    // The player left: the connection closes and its messages go; the next logged-in player's
    // StartChat connects again.
    void CloseChat();

    // One connection attempt: reports whether it is connected, then asks for the channels.
    engine::Task LoginTOChat(std::function<void(bool)> answer);
    void OnConnectedToServer(std::function<void(bool)> answer);
    engine::Task Pinger();
    // Handles at most one complete line; called each frame.
    void ReceiveChatMessage();
    void ResponceHandler(const ChatResponce& deSerializedResponce);
    void SendLoginsMessege();
    void SendShowChannelsMessege();
    void SendShowHistoryMessege();
    void UpdateMiniChat(const ChatResponce& messege);

    bool connecting() const { return connecting_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Write(const std::string& line);
    void Disconnected(const std::string& why);
    void TellNotSent();
    BaseScene* Scene();

    bool connecting_ = false;
    bool pinging_ = false;
    int connectedPlayer_ = 0;  // the player the connection logs in as
};

}  // namespace Kestrune
