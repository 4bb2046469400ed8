/*
 * Reveals an obtained card and builds the popup it appears in. The builder supplies the place and
 * the card template, without which LoadCardInfo shows nothing; the tween then grows the card and
 * plays the salute at its end. Nothing here closes the popup.
 */
#include "cards/PopupFindCard.h"

#include <string>

#include "cards/CardFull_UI.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"

void PopupFindCard::LoadCardInfo(std::shared_ptr<Kestrune::CardRuntime> shown) {
    if (!shown || !Parent) return;
    auto* view = engine::Instantiate<CardFull_UI>(revealedCard, Parent->transform());
    if (!view) return;
    // The tween starts from the scale the card has, so it is set small first: 0.1 grows to 2 over
    // Duration.
    view->transform()->localScale = {0.1f, 0.1f, 1};
    view->PopulateWithInfo(std::move(shown), false);
    engine::Ref<CardFull_UI> ref(view);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(view->transform(), engine::Vector3{2, 2, 2}, Duration))
        .AppendCallback([ref] {
            // The card may be destroyed before the tween ends, and it may carry no salute.
            if (ref && ref->ps_Salute) ref->ps_Salute->Play();
        })
        .SetTarget(view->gameObject());
}

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupFindCard() {
    auto* root = engine::GameObject::CreateUI("PopupFindCard");
    auto* popup = root->AddComponent<PopupFindCard>();
    auto* window = PopupFrame::Build(popup, root, {1200, 1600});
    popup->text = UiBuild::AddText(UiBuild::Child(window, "text", {0, 680}, {1100, 140}), "New card!", 64);
    popup->Parent = UiBuild::Child(window, "Parent", {0, 0}, {800, 1100});
    popup->revealedCard = engine::Resources::Load("Cards/CardFull_UI");
    // The 3D card of the template stays hidden: the reveal shows a list card instead.
    if (Card3D* card3d = Card3D::Build(window->transform(), "CardGO")) {
        card3d->gameObject()->SetActive(false);
        popup->CardGO = card3d;
    }
    // Covers the whole popup, so that a tap anywhere reaches the opener's button.
    auto* tap = UiBuild::Stretched(root, "button");
    // Fully transparent: it gives the area something to be tapped without darkening the card.
    UiBuild::AddImage(tap, {0, 0, 0, 0});
    UiBuild::AddText(UiBuild::Child(tap, "Text", {0, -720}, {1100, 120}), "Tap to continue", 48);
    popup->button = tap;
    return root;
}

}  // namespace

void RegisterPopupFindCardTemplate() { engine::Resources::Register("_Popups/PopupFindCard", BuildPopupFindCard); }

}  // namespace Kestrune
