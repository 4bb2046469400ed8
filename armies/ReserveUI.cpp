/*
 * Fills the list of reserve cards by way of a sub-tab: showing the tab collects the heroes, makes
 * a sub-tab whose press loads them and presses it at once, so the first filling and a later press
 * take the same path. Loading stops the running coroutine, gives the old views back and starts a
 * coroutine that adds the new ones. Hiding stops the coroutine before it gives the views back, so
 * no card is added to a list already emptied.
 */
#include "armies/ReserveUI.h"

#include "armies/BarracksCardTabs.h"
#include "cards/CardFull_UI.h"
#include "cards/PopupFullCardInfo.h"
#include "model/player/Player.h"
#include "widgets/Pool.h"
#include "widgets/PoolElement.h"

using Kestrune::CardRuntime;
namespace tabs_ = Kestrune::BarracksTabs;

void ReserveUI::Awake() {
    if (cardPrefab) cardsPool = Pool::Pool::FindOrCreatePool(cardPrefab);
}

void ReserveUI::OnEnable() {
    // A template fills cardPrefab after the component is made.
    if (!cardsPool && cardPrefab) cardsPool = Pool::Pool::FindOrCreatePool(cardPrefab);
    ShowReserve();
}

void ReserveUI::ShowReserve() {
    std::vector<std::shared_ptr<CardRuntime>> heroes;
    for (const auto& card : Kestrune::Player::Instance().cardsInReserv)
        if (card && card->CardType() && card->CardType()->Role == "HERO") heroes.push_back(card);
    if (tutorMode || !tabs) return;
    for (auto& tab : tabs->TabsList)
        if (tab) engine::Object::Destroy(tab.Get());
    tabs->TabsList.clear();
    engine::Ref<ReserveUI> self(this);
    // The heroes are captured by value, so pressing the sub-tab again shows the reserve as it was
    // when the tab was shown; the next showing collects them anew.
    engine::GameObject* tab = tabs->AddTab(tabs_::Translate("Heroes"), [self, heroes] {
        if (self) self->LoadReservCards(heroes, {});
    });
    tabs->CreateListTabsWithoutContent();
    if (auto* button = tab ? tab->GetComponent<engine::Button>() : nullptr) button->onClick.Invoke();
}

void ReserveUI::LoadReservCards(std::vector<std::shared_ptr<CardRuntime>> Cards, std::function<void(bool)> afterLoadAction) {
    // Must come before the views go back: a load still running would add its remaining cards to
    // the new list. On a hidden tab the method ends early, and afterLoadAction is then not called.
    StopCoroutine(cardLoader);
    _runtimeCards = std::move(Cards);
    GiveBackViews();
    if (noCardsText) noCardsText->SetActive(_runtimeCards.empty());
    if (!gameObject()->activeInHierarchy()) return;  // a hidden tab builds when it is shown
    cardLoader = StartCoroutine(BuildList(_runtimeCards, std::move(afterLoadAction)));
}

// Takes its arguments by value because the coroutine outlives the call that starts it. A null card
// is skipped without using up a frame: a list of five with one null takes four frames, then one
// more before the follow-up.
engine::Task ReserveUI::BuildList(std::vector<std::shared_ptr<CardRuntime>> cards, std::function<void(bool)> afterLoadAction) {
    for (const auto& card : cards) {
        if (!card || !CardsScrollView) continue;
        auto* view = Pool::Pool::Create<CardFull_UI>(cardPrefab, card->GraphicPartName());
        if (view) {
            view->transform()->SetParent(CardsScrollView->transform(), false);
            view->PopulateWithInfo(card, false);
            // A pooled view can still carry the scale its last user gave it, as a squad slot does.
            view->transform()->localScale = engine::Vector3::one();
            engine::Button* button = view->button.Get();
            if (!button) {
                button = view->gameObject()->AddComponent<engine::Button>();
                // Stored on the view so that its next use from the pool finds this button and does
                // not add a second one.
                view->button = button;
            }
            engine::Ref<ReserveUI> self(this);
            tabs_::ReplaceClick(button, [self, card] {
                if (self) self->OpenCard(card);
            });
        }
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    if (afterLoadAction) afterLoadAction(true);
}

void ReserveUI::OpenCard(const std::shared_ptr<CardRuntime>& card) {
    BaseScene* scene = tabs_::CurrentScene();
    if (!scene || !card) return;
    if (card->CardType() && card->CardType()->Role == "PET") {
        tabs_::OpenPetInfo(*scene, card, false);
        return;
    }
    scene->OpenPopup<PopupFullCardInfo>(
        "PopUpCardInfo", [card](PopupFullCardInfo* popup) {
            if (popup) popup->PopulateWithCardInfo(card);
        },
        true, currentCanvas.Get());
}

void ReserveUI::OnDisable() {
    StopCoroutine(cardLoader);
    GiveBackViews();
    if (!tabs) return;
    if (auto* panel = tabs->TabGridPanel.Get()) tabs_::DestroyChildren(panel->gameObject());
    tabs->TabsList.clear();
}

void ReserveUI::GiveBackViews() {
    if (!CardsScrollView) return;
    // Only the views of this list, the pool also serves the army editor and the popups; and the
    // hidden ones too, since a hidden tab's views count as inactive.
    for (auto* element : CardsScrollView->GetComponentsInChildren<Pool::PoolElement>(true))
        if (element->InUse()) element->BackToPool();
}
