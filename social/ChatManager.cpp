/*
 * Keeps one socket to the chat server, turns the lines it reads into stored messages or protocol
 * replies, and mirrors the default channel in a small ticker. StartChat opens the link through
 * LoginTOChat and then leaves Pinger looping. Update takes at most one line a frame to
 * ResponceHandler, which stores a message and invokes NewMessage, or reacts to the server's
 * action. The link tc can be dropped at any wait, so LoginTOChat tests it again after each one.
 * While an attempt runs, connecting_ holds back reads, pings and second attempts.
 */
#include "social/ChatManager.h"

#include <algorithm>

#include "core/controller/GameController.h"
#include "core/login/Credentials.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupOneButton.h"
#include "engine/json/Writer.h"
#include "engine/log/Log.h"
#include "engine/object/Persistent.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "model/config/GameConfiguration.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "social/ChatLine.h"
#include "social/PopupChat.h"

namespace Kestrune {

ChatManager& ChatManager::Instance() { return engine::Persistent<ChatManager>::Current("ChatManager"); }
ChatManager* ChatManager::Find() { return engine::Persistent<ChatManager>::Find(); }

void ChatManager::Awake() {
    if (!engine::Persistent<ChatManager>::Claim(this)) {
        engine::Log::Write("ChatManager: a chat client is registered already; this one goes");
        engine::Object::Destroy(gameObject());
        return;
    }
    NewMessage.AddListener([this](const ChatResponce& m) { UpdateMiniChat(m); });
}

void ChatManager::OnDestroy() { engine::Persistent<ChatManager>::Release(this); }

void ChatManager::StartChat() {
    engine::services::Services::Current().Device().SetRunInBackground(true);
    if (!Player::Instance().isLoggedIn || tc) return;
    OnConnectedToServer([this](bool) {
        // The answer's value is ignored, so Pinger also starts after a refused attempt and can
        // retry it. pinging_ stays set, since that loop has no exit and one is enough.
        if (pinging_) return;
        pinging_ = true;
        StartCoroutine(Pinger());
    });
}

// A call made during an attempt is dropped along with its answer, so callers must not count on
// being called back.
void ChatManager::OnConnectedToServer(std::function<void(bool)> answer) {
    if (connecting_) return;  // one attempt at a time; the running one reports
    StartCoroutine(LoginTOChat(std::move(answer)));
}

engine::Task ChatManager::LoginTOChat(std::function<void(bool)> answer) {
    connecting_ = true;
    const GameConfiguration& config = Player::Instance().config();
    tc = std::make_unique<engine::net::LineSocket>();
    // Taken at the start, so Update can notice a player who changes while the attempt runs and
    // reconnect once it is over.
    connectedPlayer_ = Player::Instance().playerId;
    engine::Log::Write("CHatAddress = " + config.ChatServerIP + " / " + std::to_string(config.ChatServerPort));
    engine::net::LineSocket* socket = tc.get();
    socket->Connect(config.ChatServerIP, uint16_t(config.ChatServerPort), kConnectTimeoutSeconds);
    // CloseChat can drop tc during this wait. The raw pointer serves first as an identity test and
    // is dereferenced only while it matches; the other order would touch a destroyed socket.
    co_await engine::WaitWhile{[this, socket] {
        return tc.get() == socket && socket->state() == engine::net::LineSocketState::Connecting;
    }};
    if (tc.get() == socket && socket->state() != engine::net::LineSocketState::Connected)
        engine::Log::Write("Socket Exception: " + socket->error());
    chatMesseges.clear();
    co_await engine::WaitSeconds{1};
    // Cleared before the answer runs, because ReceiveChatMessage, which some answers call, reads
    // nothing while it is set.
    connecting_ = false;
    const bool connected = tc && tc->isConnected();
    if (connected) engine::Log::Write("ChatIs CONNECTED!");
    if (answer) answer(connected);
    if (connected) SendShowChannelsMessege();
}

// The first ping goes out at once, then one per round. A logged-out player stops the pings and the
// reconnects but not the loop, so the next login resumes them.
engine::Task ChatManager::Pinger() {
    const std::string ping = engine::json::Write(ChatData{"PING"}).value_or("");
    while (true) {
        // No link at all (a refused attempt) counts as a failed write too, so each round tries again.
        if (!connecting_ && Player::Instance().isLoggedIn && !Write(ping)) {
            // The error text is copied out before Disconnected destroys the socket it comes from.
            Disconnected(tc ? tc->error() : std::string());
            chatMesseges.clear();
            OnConnectedToServer([this](bool connected) {
                if (connected) ReceiveChatMessage();
            });
            loggedInEvent.AddListener([this] {
                MiniChatForceUpdate();
                loggedInEvent.RemoveAllListeners();
            });
        }
        co_await engine::WaitSeconds{kPingSeconds};
    }
}

bool ChatManager::Write(const std::string& line) {
    // A socket still connecting queues the line; a closed or broken one takes nothing.
    return tc && tc->WriteLine(line);
}

void ChatManager::Disconnected(const std::string& why) {
    engine::Log::Write("EXEPTION MESSEGE ! " + (why.empty() ? std::string("the connection is closed") : why));
    engine::Log::Write("ChatIsDISCONNECTED!");
    if (tc) tc->Close();
    tc.reset();
}

// During an attempt this ends LoginTOChat's wait, and the attempt then answers false. Pinger opens
// no new link as long as isLoggedIn is false.
void ChatManager::CloseChat() {
    if (!tc) return;
    engine::Log::Write("ChatManager: the player left; closing the chat connection");
    tc->Close();
    tc.reset();
    chatMesseges.clear();
}

void ChatManager::Update() {
    ReceiveChatMessage();
    // Another player logged in on this device: the link must speak for the new one.
    const Player& player = Player::Instance();
    // A logout alone is no change of player, and a change during an attempt waits for its end. For
    // example, connectedPlayer_ 12 and a logged-in playerId 15 close the link, and the new attempt
    // stores 15.
    if (tc && !connecting_ && player.isLoggedIn && player.playerId != connectedPlayer_) {
        engine::Log::Write("ChatManager: the player changed; reconnecting");
        tc->Close();
        tc.reset();
        OnConnectedToServer(nullptr);
    }
}

void ChatManager::ReceiveChatMessage() {
    if (!tc || connecting_) return;
    std::string line;
    if (!tc->ReadLine(line)) return;
    std::string error;
    auto record = ChatLine::Read(line, &error);
    if (!record) {
        if (!error.empty()) engine::Log::Write("ChatManager: a chat line that does not read: " + error);
        return;
    }
    ResponceHandler(*record);
}

void ChatManager::ResponceHandler(const ChatResponce& r) {
    // A record without an Action is a chat message. Listeners get a reference into chatMesseges,
    // valid only until that vector grows or is cleared, so one that keeps the message must copy
    // it.
    if (!r.Action) {
        chatMesseges.push_back(r);
        NewMessage.Invoke(chatMesseges.back());
        return;
    }
    const std::string& action = *r.Action;
    if (action == "DO_LOGIN") {
        SendLoginsMessege();
    } else if (action == "LOGIN_ALRIGHT") {
        loggedInEvent.Invoke();
    } else if (action == "AVALIABLE_CHANNELS") {
        GameConfiguration& config = Player::Instance().config();
        // Merges without duplicates and removes nothing: known EN and DE with incoming DE and FR
        // give EN, DE, FR.
        for (const auto& name : r.Channels)
            if (std::find(config.ChatChannels.begin(), config.ChatChannels.end(), name) == config.ChatChannels.end())
                config.ChatChannels.push_back(name);
        std::string saved = Preferences::Current().GetString("DefaultChatChannel");
        if (!saved.empty()) config.SetDefaultChatChannel(saved);
    }
}

void ChatManager::SendLoginsMessege() {
    ChatLoginData login;
    login.deviceID = engine::services::Services::Current().Device().UniqueIdentifier();
    login.playerID = std::to_string(Player::Instance().playerId);
    // Only a FULL login adds the account fields; others identify themselves by device and player
    // id alone. A missing passHash goes out as an empty string.
    if (Preferences::Current().GetString("loginType") == "FULL") {
        login.email = Preferences::Current().GetString("email");
        login.passHash = Credentials::Current().Get("passHash").value_or("");
    }
    auto line = engine::json::Write(login);
    if (!line) return;
    engine::Log::Write("CHAT REQUEST : " + ChatLine::LoggableLogin(login));
    Write(*line);
}

void ChatManager::SendShowChannelsMessege() {
    if (auto line = engine::json::Write(ChatData{"SHOW_CHANNELS"})) Write(*line);
}

void ChatManager::SendShowHistoryMessege() {
    ChatShowSingleChannnelHistory history;
    history.Action = "SHOW_HISTORY";
    history.ChannelName = "EN";
    auto line = engine::json::Write(history);
    if (!line) return;
    engine::Log::Write("CHAT REQUEST : " + *line);
    Write(*line);
}

void ChatManager::SendMessage(const std::string& text) {
    ChatMessage message{Player::Instance().config().DefaultChatChanel, text};
    auto line = engine::json::Write(message);
    if (!line) return;
    if (Write(*line)) return;
    TellNotSent();
    // An attempt under way is left to report; tearing its socket down would leave no link to retry.
    if (!connecting_) {
        Disconnected(tc ? tc->error() : std::string());
        OnConnectedToServer([this](bool connected) {
            if (connected) ReceiveChatMessage();
        });
    }
    loggedInEvent.AddListener([this, text] {
        loggedInEvent.RemoveAllListeners();
        SendMessage(text);
    });
}

void ChatManager::TellNotSent() {
    BaseScene* s = Scene();
    if (!s) return;
    s->OpenPopup<PopupOneButton>("PopupOneButton", [](PopupOneButton* popup) {
        if (popup && popup->Message) popup->Message->SetText(kNotSentText);
    });
}

BaseScene* ChatManager::Scene() {
    // The ref empties when its scene is destroyed, and the next call then fetches the current one.
    if (!scene) scene = GameController::Instance().scene();
    return scene.Get();
}

void ChatManager::ShowChat(bool enabled) {
    if (!enabled) {
        if (currentChatGOInstance) engine::Object::Destroy(currentChatGOInstance->gameObject());
        currentChatGOInstance = nullptr;
        return;
    }
    BaseScene* s = Scene();
    if (!s) return;
    ChatMiniUI* mini = s->gameObject()->GetComponentInChildren<ChatMiniUI>(true);
    if (!mini) {
        engine::Transform* place = s->GetChatCanvas();
        mini = engine::Instantiate<ChatMiniUI>(engine::Resources::Load(miniChatTemplate), place);
        if (!mini) return;
    }
    mini->transform()->localScale = {1, 1, 1};
    mini->transform()->localPosition = {0, 0, 0};
    currentChatGOInstance = mini;
    if (mini->openButton) {
        engine::Ref<ChatManager> self(this);
        mini->openButton->onClick.AddListener([self] {
            if (self) self->OpenPopUpChat();
        });
    }
    MiniChatForceUpdate();
}

// Rebuilds the ticker from the stored messages of the default channel. Trailing messages with an
// empty text are cut off, while one with no Message at all counts as a line. With 40 matches of
// which the last two are empty, last is 37 and the loop runs from 12 to 37, which is 26 lines.
// With no match last stays -1, the loop does not run and the ticker is emptied.
void ChatManager::MiniChatForceUpdate() {
    if (!currentChatGOInstance || !currentChatGOInstance->MiniText) return;
    const std::string& channel = Player::Instance().config().DefaultChatChanel;
    std::vector<const ChatResponce*> shown;
    for (const auto& m : chatMesseges)
        if (m.Channel == channel) shown.push_back(&m);
    int last = -1;
    for (int i = int(shown.size()) - 1; i >= 0; --i)
        if (!shown[size_t(i)]->Message || !shown[size_t(i)]->Message->empty()) {
            last = i;
            break;
        }
    std::string text;
    for (int i = std::max(0, last - (kMiniChatLines - 1)); i <= last; ++i) text += ChatLine::MiniLine(*shown[size_t(i)]);
    currentChatGOInstance->MiniText->text = text;
}

void ChatManager::UpdateMiniChat(const ChatResponce& messege) {
    if (!currentChatGOInstance || !currentChatGOInstance->MiniText) return;
    if (messege.Channel != Player::Instance().config().DefaultChatChanel) return;
    currentChatGOInstance->MiniText->text += ChatLine::MiniLine(messege);
}

void ChatManager::OpenPopUpChat() {
    BaseScene* s = Scene();
    if (!s) return;
    engine::Ref<BaseScene> where(s);
    s->OpenPopup<PopupChat>("PopupChat", [where](PopupChat* popup) {
        // The canvas is set before the popup builds its window; the scene may be gone when this
        // callback runs.
        if (where) popup->canvas = where->canvas;
        popup->MakeWindowUI();
        popup->PopulateWithInfo();
    });
}

}  // namespace Kestrune
