#pragma once
// The mailbox: four tab pages (inbox, sent, news, rewards), each loading the mailbox when shown,
// and the button that writes a new mail addressed by name. Closing it refreshes the player state,
// so the city's mail badge follows.
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

class PopupMailBox : public Popup {
public:
    engine::Ref<engine::Button> SendNew;

    void Start() override;
    void OnDestroy() override;
};

namespace Kestrune {
// "_Popups/PopupMailBox", "_Popups/PopupWriteNewMail" and the mail views. Process-wide.
void RegisterMailTemplates();
}  // namespace Kestrune
