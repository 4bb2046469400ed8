#pragma once
// The chat window: one tab per channel, the current channel's messages (the chat client's; the
// popup keeps none of its own), sending what the player types, translating a message on request.
// Opened by the mini chat's button; the opener sets `canvas`, then calls MakeWindowUI and
// PopulateWithInfo. From its enabling to its closing it is subscribed to ChatManager::NewMessage.
#include <string>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/event/Event.h"
#include "engine/object/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "records/ChatRecords.h"
#include "widgets/TabController.h"

namespace Kestrune {

// One message row. No behaviour of its own.
class ChatMessegePrefab : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> NickName;
    engine::Ref<engine::Text> Time;
    engine::Ref<engine::Text> Messege;  // rich text
    engine::Ref<engine::Button> translateButton;
    engine::Ref<engine::Image> border;
    engine::SpritePtr specialFrame;  // the frame of the game's own staff
};

class PopupChat : public Popup {
public:
    // An event carrying one text: a tab raises it with its label.
    using stringEvent = engine::Event<const std::string&>;

    engine::Ref<engine::Canvas> canvas;
    float canvasSize = 0;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> SendButton;
    engine::Ref<engine::Transform> Content;
    engine::Template messageRow;
    std::vector<engine::Ref<engine::GameObject>> MessegesUI;
    engine::Ref<engine::InputField> MessegeText;
    engine::ListenerHandle NewMessageDelegate{};
    engine::Ref<GUI::TabController> Tabs;

    void MakeWindowUI();
    void PopulateWithInfo();
    void AddMessage(const ChatResponce& message);
    void ClearChat();
    // Lays the rows out and scrolls the newest one into view.
    void ShowNewest();
    void OnSendButtonClick();
    void OnCloseButtonClick();

    void OnEnable() override;
    void OnDestroy() override;

private:
    // AddMessage without the scroll: false when no row was made.
    bool AddRow(const ChatResponce& message);
    void Unsubscribe();
    void SwitchChannel(const std::string& channel);
    void Translate(engine::Ref<ChatMessegePrefab> row, const ChatResponce& message);
    void OpenProfile(const ChatResponce& message);

    stringEvent channelSwitch_;
    bool subscribed_ = false;
};

void RegisterPopupChatTemplates();

}  // namespace Kestrune
