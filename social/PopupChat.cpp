/*
 * Shows the messages of one chat channel as rows and keeps them in step with ChatManager. Stored
 * messages come in through PopulateWithInfo and new ones through the NewMessage subscription; both
 * end in AddRow, which filters by the configured default channel. That setting is therefore the
 * current channel, and a tab changes it through SwitchChannel, which rebuilds the rows. MessegesUI
 * tracks the rows so that they can be scrolled to and cleared. Callbacks hold Refs and test them,
 * since a row or the popup can be gone when they run.
 */
#include "social/PopupChat.h"

#include <charconv>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "model/config/ClientSettings.h"
#include "model/config/GameConfiguration.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "social/ChatLine.h"
#include "social/ChatManager.h"
#include "social/profile/PopupPlayerInfo.h"
#include "widgets/ScrollList.h"

namespace Kestrune {
namespace {

constexpr const char* kRowTemplate = "_Chat/ChatMessegePrefab";

GameConfiguration& Config() { return Player::Instance().config(); }

// Compared as exact text: "303" matches, "0303" does not.
bool IsStaff(const std::string& id) { return id == "303" || id == "356" || id == "3984"; }

// Empty text is blank too, as the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Only the text is escaped. The colour prefix is markup itself and has to stay outside the
// escaping to take effect.
std::string MessageText(const ChatResponce& m, const std::string& text) {
    return ChatLine::ColorPrefix(m.color_html) + ChatLine::EscapeMarkup(text);
}

}  // namespace

void PopupChat::OnEnable() {
    Popup::OnEnable();
    // Enabling can happen more than once. A second subscription would add each new message twice,
    // and the handle of the first would be lost.
    if (subscribed_) return;
    engine::Ref<PopupChat> self(this);
    NewMessageDelegate = ChatManager::Instance().NewMessage.AddListener([self](const ChatResponce& m) {
        if (self) self->AddMessage(m);
    });
    subscribed_ = true;
}

// Covers a popup destroyed without its close button. After OnCloseButtonClick the flag is already
// down and Unsubscribe does nothing.
void PopupChat::OnDestroy() {
    Unsubscribe();
    Popup::OnDestroy();
}

void PopupChat::Unsubscribe() {
    if (!subscribed_) return;
    // The chat manager may no longer exist when the popup goes, so it is looked up and tested
    // here.
    if (auto* chat = ChatManager::Find()) chat->NewMessage.RemoveListener(NewMessageDelegate);
    subscribed_ = false;
}

// Meant to run once per popup, after canvas is set: each run adds further click listeners to the
// two buttons. Without a canvas, canvasSize stays 0 and rows keep their template's width.
void PopupChat::MakeWindowUI() {
    engine::Ref<PopupChat> self(this);
    if (CloseButton) CloseButton->onClick.AddListener([self] { if (self) self->OnCloseButtonClick(); });
    if (SendButton) SendButton->onClick.AddListener([self] { if (self) self->OnSendButtonClick(); });
    channelSwitch_.RemoveAllListeners();
    channelSwitch_.AddListener([self](const std::string& label) { if (self) self->SwitchChannel(label); });
    if (canvas)
        if (auto* rt = canvas->gameObject()->rectTransform()) canvasSize = rt->sizeDelta.x;
    // Drops the references only and destroys no rows, so this has to come before PopulateWithInfo;
    // ClearChat could not find rows forgotten here.
    MessegesUI.clear();
    if (!Tabs) return;
    for (const std::string& name : Config().ChatChannels) {
        // The tab's label is the channel's name, so the label it raises can go straight to
        // SwitchChannel.
        engine::GameObject* tab = Tabs->AddTab(name, GUI::TabController::TextClickEvent([self](const std::string& label) {
            if (self) self->channelSwitch_.Invoke(label);
        }));
        if (tab && name == Config().DefaultChatChanel) {
            Tabs->currentTab = tab->transform();
            Tabs->SetActiveWithSameContent(tab);
        }
    }
}

void PopupChat::PopulateWithInfo() {
    const std::vector<ChatResponce> stored = ChatManager::Instance().chatMesseges;  // AddMessage may grow it
    for (const auto& m : stored)
        if (m.Channel == Config().DefaultChatChanel) AddRow(m);
    ShowNewest();  // once for the whole list, not a layout per row
}

void PopupChat::ShowNewest() {
    engine::GameObject* last = nullptr;
    // Searches from the back for the newest row that still exists. With no rows, BottomOf gets a
    // null row.
    for (auto it = MessegesUI.rbegin(); it != MessegesUI.rend() && !last; ++it) last = it->Get();
    const float position = ScrollList::BottomOf(Content.Get(), last ? last->transform() : nullptr);
    if (auto* rect = Content ? Content->gameObject()->rectTransform() : nullptr) rect->localPosition.y = position;
}

void PopupChat::AddMessage(const ChatResponce& message) {
    // A message of another channel makes no row and so does not move the player's scroll position.
    if (AddRow(message)) ShowNewest();
}

bool PopupChat::AddRow(const ChatResponce& message) {
    if (message.Channel != Config().DefaultChatChanel || !Content) return false;
    auto* row = engine::Instantiate<ChatMessegePrefab>(messageRow ? messageRow : engine::Resources::Load(kRowTemplate),
                                                       Content.Get());
    if (!row) return false;
    if (row->NickName) row->NickName->text = ChatLine::EscapeMarkup(message.FromPlayer);
    if (row->Time) row->Time->text = ChatLine::EscapeMarkup(message.Time);
    if (row->Icon)
        if (auto* graphics = GameController::Instance().graphics()) {
            ImageArt art = graphics->GetIconUI(message.Graphic);
            row->Icon->sprite = art.picture;
            row->Icon->material = art.material;
        }
    // A message without a sender's id gets no button, so tapping its row does nothing.
    if (!IsBlank(message.FromPlayerID)) {
        auto* tap = row->gameObject()->AddComponent<engine::Button>();
        engine::Ref<PopupChat> self(this);
        // The message is captured by value, since the reference passed in need not outlive this
        // call.
        tap->onClick.AddListener([self, message] { if (self) self->OpenProfile(message); });
    }
    if (IsStaff(message.FromPlayerID) && row->border) row->border->sprite = row->specialFrame;
    if (row->Messege) row->Messege->text = MessageText(message, message.Message.value_or(""));
    if (row->translateButton) {
        // Hides the button for messages in the player's own language, except on the "EN" channel.
        // With Localisation "DE", a "DE" message has no button and an "FR" one has it; an "EN"
        // message keeps it even when Localisation is "EN".
        const bool hidden = message.Channel != "EN" && message.Channel == Config().Localisation;
        row->translateButton->gameObject()->SetActive(!hidden);
        engine::Ref<PopupChat> self(this);
        engine::Ref<ChatMessegePrefab> rowRef(row);
        row->translateButton->onClick.AddListener([self, rowRef, message] {
            if (self) self->Translate(rowRef, message);
        });
    }
    // The column does not control its children's width, so the row's own size decides.
    if (auto* rt = row->gameObject()->rectTransform(); rt && canvasSize > 0) rt->sizeDelta.x = canvasSize;
    MessegesUI.emplace_back(row->gameObject());
    return true;
}

void PopupChat::ClearChat() {
    for (auto& row : MessegesUI)
        if (row) {
            row->SetActive(false);  // out of the layout at once; destroyed at the end of the frame
            engine::Object::Destroy(row.Get());
        }
    MessegesUI.clear();
}

// The order matters: the rows of the old channel go first, and the setting must change before
// PopulateWithInfo, which filters by it. The mini chat is updated last so that it sees the new
// channel.
void PopupChat::SwitchChannel(const std::string& channel) {
    ClearChat();
    Config().SetDefaultChatChannel(channel);
    PopulateWithInfo();
    ChatManager::Instance().MiniChatForceUpdate();
}

void PopupChat::OnSendButtonClick() {
    if (!MessegeText) return;
    const std::string text = MessegeText->text();
    if (text.empty()) return;
    // The switch to the test server is a developer's tool: it acts only where the settings allow it.
    const ClientSettings& settings = ClientSettings::Current();
    // A command returns before SendMessage, so it is not posted to the chat. Where the setting is
    // off, the same text goes out as an ordinary message.
    if (settings.chatTestCommands && (text == settings.testModeOnCommand || text == settings.testModeOffCommand)) {
        const bool on = text == settings.testModeOnCommand;
        Preferences::Current().SetInt("isTester", on ? 1 : 0);
        Preferences::Current().Save();
        MessegeText->SetText(on ? "TEST MODE IS ON - RELOAD APP" : "TEST MODE IS OFF - RELOAD APP");
        return;
    }
    // No row is made here; the player's own message appears like any other, through NewMessage or
    // the stored list.
    ChatManager::Instance().SendMessage(text);
    MessegeText->SetText("");
}

void PopupChat::OnCloseButtonClick() {
    // Done before Close, so that messages arriving while the popup goes away add no rows.
    Unsubscribe();
    Close();
}

void PopupChat::Translate(engine::Ref<ChatMessegePrefab> row, const ChatResponce& message) {
    if (!row) return;
    // Hidden at once, so a second tap cannot start another request while this one runs. It comes
    // back only on failure.
    if (row->translateButton) row->translateButton->gameObject()->SetActive(false);
    const std::string original = message.Message.value_or("");
    engine::services::Services::Current().WebTranslation().Translate(
        original, "", Config().Localisation, [row, message](const std::string& translation, const std::string& error) {
            // The answer comes later, and switching channels in the meantime destroys the row.
            if (!row) return;
            // An empty translation counts as a failure even without an error text, or it would
            // blank the message.
            if (!error.empty() || translation.empty()) {
                // The original stays; the player may try again.
                engine::Log::Write("Translate failed:  " + error);
                if (row->translateButton) row->translateButton->gameObject()->SetActive(true);
                return;
            }
            const std::string shown = translation + "  (<i>translated</i>)";
            engine::Log::Write("Translate result:  " + shown + "    ERROR:  " + error);
            // The translation is escaped like the original, while the suffix is added after it so
            // that its italic tags work.
            if (row->Messege)
                row->Messege->text = ChatLine::ColorPrefix(message.color_html) + ChatLine::EscapeMarkup(translation) +
                                     "  (<i>translated</i>)";
        });
}

void PopupChat::OpenProfile(const ChatResponce& message) {
    int id = 0;
    const std::string& text = message.FromPlayerID;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number that fits an int. "3984" opens a profile; "12a" stops before
    // the "a", so end falls short and nothing opens. A number too large sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) return;  // no profile to open
    OpenOtherPlayerProfile(id, message.FromPlayer);
}

void RegisterPopupChatTemplates() {
    engine::Resources::Register(kRowTemplate, [] {
        auto* root = engine::GameObject::CreateUI("ChatMessegePrefab");
        root->rectTransform()->sizeDelta = {1300, 200};
        auto* row = root->AddComponent<ChatMessegePrefab>();
        row->border = UiBuild::AddImage(root, UiBuild::kWindow);
        row->Icon = UiBuild::AddImage(UiBuild::Child(root, "Icon", {-560, 0}, {150, 150}), engine::Color::white(), false);
        row->NickName = UiBuild::AddText(UiBuild::Child(root, "NickName", {-200, 60}, {560, 60}), "", 36);
        row->Time = UiBuild::AddText(UiBuild::Child(root, "Time", {400, 60}, {200, 60}), "", 30);
        row->Messege = UiBuild::AddText(UiBuild::Child(root, "Messege", {0, -30}, {960, 110}), "", 36);
        auto* translate = UiBuild::Child(root, "Translate", {580, -30}, {120, 100});
        UiBuild::AddImage(translate, UiBuild::kButton);
        row->translateButton = translate->AddComponent<engine::Button>();
        row->specialFrame = std::make_shared<engine::Sprite>();
        return root;
    });
    engine::Resources::Register("_Popups/PopupChat", [] {
        auto* root = engine::GameObject::CreateUI("PopupChat");
        root->rectTransform()->Stretch();
        UiBuild::AddImage(root, UiBuild::kDim);
        auto* popup = root->AddComponent<PopupChat>();
        popup->canvasGroup = root->AddComponent<engine::CanvasGroup>();
        auto* window = UiBuild::Child(root, "Window", {0, 0}, {1400, 2300});
        UiBuild::AddImage(window, UiBuild::kWindow);
        popup->Tabs = GUI::BuildTabBar(window, "Tabs", {0, 1050}, {1300, 140});
        auto* scroll = UiBuild::Child(window, "Scroll", {0, 50}, {1300, 1800});
        auto* viewport = UiBuild::Stretched(scroll, "Viewport");
        viewport->AddComponent<engine::Mask>();  // rows scrolled out of view take no taps
        auto* content = UiBuild::Child(viewport, "Content", {0, 0}, {1300, 1800});
        auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
        column->spacing = 10;
        // Rows keep their own size: at 200 high with a spacing of 10, each starts 210 below the
        // one before.
        column->childControlWidth = column->childControlHeight = false;
        column->childForceExpandWidth = column->childForceExpandHeight = false;
        ScrollList::MakeVertical(scroll, viewport, content);
        popup->Content = content->transform();
        // Loaded while the popup is built; AddRow loads it by name should this be empty.
        popup->messageRow = engine::Resources::Load(kRowTemplate);
        popup->MessegeText = AccountPopups::AddInputField(window, "MessegeText", {-150, -1000}, "", false);
        popup->SendButton = AccountPopups::AddButton(window, "Send", {520, -1000}, "Send", {240, 130});
        popup->CloseButton = AccountPopups::AddButton(window, "Close", {600, 1050}, "X", {130, 130});
        return root;
    });
}

}  // namespace Kestrune
