#include "cards/PopupFindCard.h"

#include <string>

#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

void PopupFindCard::LoadCardInfo(std::shared_ptr<Kestrune::CardRuntime> card) {
    engine::Log::Write("PopupFindCard: the card reveal is not built yet; would reveal card type " +
                       std::to_string(card ? card->CardTypeId() : 0));
}

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupFindCard() {
    auto* root = engine::GameObject::CreateUI("PopupFindCard");
    auto* popup = root->AddComponent<PopupFindCard>();
    auto* window = PopupFrame::Build(popup, root, {1200, 1600});
    popup->text = UiBuild::AddText(UiBuild::Child(window, "text", {0, 680}, {1100, 140}), "New card!", 64);
    UiBuild::Child(window, "Parent", {0, 0}, {800, 1100});
    // Covers the whole popup, so that a tap anywhere reaches the opener's button.
    auto* tap = UiBuild::Stretched(root, "button");
    UiBuild::AddImage(tap, {0, 0, 0, 0});
    UiBuild::AddText(UiBuild::Child(tap, "Text", {0, -720}, {1100, 120}), "Tap to continue", 48);
    popup->button = tap;
    return root;
}

}  // namespace

void RegisterPopupFindCardTemplate() { engine::Resources::Register("_Popups/PopupFindCard", BuildPopupFindCard); }

}  // namespace Kestrune
