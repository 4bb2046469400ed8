/*
 * Shows what a card yields when disenchanted and sends the request once OK is pressed. Build makes
 * the page with an OK button that does nothing until PopulateWithInfo gives it a listener; each
 * fill replaces the icons and the listener of the one before. Send then passes the server's
 * verdict to the caller's follow-up, which decides what changes.
 */
#include "cards/PopupDisenchant.h"

#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "records/CardRequests.h"
#include "widgets/RewardIconUI.h"

void PopupDisenchant::PopulateWithInfo(std::shared_ptr<Kestrune::CardRuntime> card,
                                       std::function<void(bool)> additionalInstructions) {
    if (auto* content = Content.Get())
        for (int i = content->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(content->transform()->GetChild(i)->gameObject());
    if (card && Content)
        for (const auto& entry : card->ResourcesForDisenchant())
            if (auto* icon = engine::Instantiate<RewardIconUI>(rewardIcon, Content->transform()))
                icon->PopulateWithInfo(std::make_shared<Kestrune::ResourceRuntime>(entry));
    if (!OkButton) return;
    // Without this, a page filled for a second card would also send the first card's request on
    // OK, since each listener holds the card it was made for.
    OkButton->onClick.RemoveAllListeners();
    engine::Ref<PopupDisenchant> self(this);
    OkButton->onClick.AddListener([self, card, additionalInstructions] {
        if (self) self->Send(card, additionalInstructions);
    });
}

void PopupDisenchant::Send(std::shared_ptr<Kestrune::CardRuntime> card, std::function<void(bool)> additionalInstructions) {
    // A fill without a card still wires OK, so the empty card is turned away here.
    if (!card) return;
    auto data = std::make_shared<DisenchantData>();
    data->cardID = card->Id();
    Kestrune::IOManager::Instance().SendNewRequest<EmptyResponse>(
        "/api/DisenchantCard", data,
        [additionalInstructions](std::shared_ptr<EmptyResponse> answer) {
            // The follow-up is held by value and the page is not touched, so it still runs if the
            // page is gone when the answer comes.
            if (additionalInstructions)
                additionalInstructions(Kestrune::IOManager::ReadBooleanText(answer->Success) == true);
        },
        false);
}

PopupDisenchant* PopupDisenchant::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = Kestrune::UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {1200, 700});
    auto* page = root->AddComponent<PopupDisenchant>();
    ui::AddText(ui::Child(root, "Title", {0, 280}, {1100, 80}), "Disenchant this card for:", 48);
    auto* content = ui::Child(root, "Content", {0, 60}, {1100, 240});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 20;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    page->Content = content;
    page->rewardIcon = engine::Resources::Load("Widgets/RewardIcon");
    page->OkButton = Kestrune::PopupFrame::AddButton(root, "OkButton", {0, -220}, "OK");
    return page;
}
