/*
 * Shows one card in full and offers what the player can do with it: level up, evolve, disenchant,
 * create from shards or buy. LoadCardInfo is the centre: it stores the card in _card, makes the
 * large view, wires the tabs and then shows the tabs, create panel and buy button that fit what
 * the player owns. A successful creation loops back through PopulateWithCardInfo with the new
 * card, while a disenchant closes the popup and refreshes the player state. Listeners are cleared
 * on each load, as the same popup can show several cards in turn.
 */
#include "cards/PopupFullCardInfo.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cards/Card3D.h"
#include "cards/CardAlert.h"
#include "cards/CardArt.h"
#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "model/player/Player.h"
#include "widgets/IndicatingBar.h"
#include "widgets/PopupUseItem.h"

using Kestrune::CardRuntime;
using Kestrune::Player;
using Kestrune::TeamAbility;

namespace {

std::string Translate(const std::string& key) {
    auto* controller = Kestrune::GameController::instance.get();
    return controller ? controller->GetTranslate(key) : key;
}

BaseScene* CurrentScene() {
    auto* controller = Kestrune::GameController::instance.get();
    return controller ? controller->scene() : nullptr;
}

// A float as its shortest plain text that reads back as the same value ("150", "1.5").
std::string FloatText(float value) {
    char buffer[64];
    // 1.5 is tried as "2", which reads back as 2, then as "1.5", which matches and ends the loop;
    // 150 matches at once without decimals. The buffer holds the longest float: sign, 39 digits,
    // point and 9 decimals make 50 characters.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, double(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

int Effective(const CardRuntime& card, const char* name, int missing) {
    const auto* stat = card.namedStats.Find(name);
    return stat && *stat ? (*stat)->EffectiveValue() : missing;
}

// Looks for tier number 1 rather than the first entry, so the list's order does not matter.
const Kestrune::Evolution* FirstTier(const CardRuntime& card) {
    const auto& type = card.CardType();
    if (!type || !type->Evolutions) return nullptr;
    for (const auto& e : *type->Evolutions)
        if (e.Tier == 1) return &e;
    return nullptr;
}

// Empty both when tier 1 is missing and when it asks for nothing; ShowCreatePanel hides its panel
// in either case.
std::vector<Kestrune::ResourceData> CreateNeeds(const CardRuntime& card) {
    const Kestrune::Evolution* first = FirstTier(card);
    return first && first->ResourcesNeeded ? *first->ResourcesNeeded : std::vector<Kestrune::ResourceData>();
}

std::shared_ptr<CardRuntime> ReserveCard(int id) {
    for (const auto& owned : Player::Instance().cardsInReserv)
        if (owned && owned->Id() == id) return owned;
    return nullptr;
}

int CopiesOfType(int typeId) {
    int n = 0;
    for (const auto& owned : Player::Instance().cardsInReserv) n += owned && owned->CardTypeId() == typeId;
    return n;
}

void DestroyChildren(engine::GameObject* go) {
    if (!go) return;
    // Runs from the last child down, so the indexes still to come stay valid whether or not a
    // child leaves the list at once.
    for (int i = go->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(go->transform()->GetChild(i)->gameObject());
}

void ShowTab(TabWithIcon* tab, bool shown) {
    if (tab) tab->gameObject()->SetActive(shown);
}

void SetTabInteractable(TabWithIcon* tab, bool on) {
    if (tab && tab->button) tab->button->interactable = on;
}

}  // namespace

void PopupFullCardInfo::Start() {
    Popup::Start();
    // The barracks scene alone shows the effect larger.
    if (WowEffect && InBarracks && InBarracks()) {
        WowEffect->transform()->localScale = engine::Vector3::one();
        for (int i = 0; i < WowEffect->transform()->childCount(); ++i)
            WowEffect->transform()->GetChild(i)->localScale = {2, 2, 2};
    }
}

void PopupFullCardInfo::OnDestroy() {
    // The floating loops have no end of their own, so they must be killed with the popup.
    sequence.Kill();
    sequenceVert.Kill();
}

void PopupFullCardInfo::Close() {
    if (Upgrade) Upgrade->ClearPreview();
    Popup::Close();
}

void PopupFullCardInfo::PopulateWithCardInfo(std::shared_ptr<CardRuntime> card) {
    if (!card || !card->CardType()) {
        engine::Log::Write("PopupFullCardInfo: card type " + std::to_string(card ? card->CardTypeId() : 0) +
                           " is not in the static data; nothing to show");
        // A popup that already shows a card keeps it; only one that never got a card closes
        // instead of standing empty.
        if (!_card) Close();
        return;
    }
    if (auto* place = CardPosition.Get())
        for (Card3D* view : place->GetComponentsInChildren<Card3D>(true)) {
            engine::Tweens::Kill(view->gameObject());
            engine::Object::Destroy(view->gameObject());
        }
    ChangeTab(Info.Get());
    LoadCardInfo(std::move(card), nullptr);
}

void PopupFullCardInfo::ChangeTab(engine::GameObject* tab) {
    // Before the first change CurrentTab is empty and Info counts as the page on show. Hiding
    // comes before showing, so choosing the page already shown leaves it visible.
    engine::GameObject* shown = CurrentTab ? CurrentTab.Get() : Info.Get();
    if (shown) shown->SetActive(false);
    if (tab) tab->SetActive(true);
    CurrentTab = tab;
}

void PopupFullCardInfo::OnUpgradeButtonClick() {
    if (Upgrade) Upgrade->PopulateWithInfo(_card, false);
}

// The order of the steps matters: MakeLargeCard sets the cardView that WireTabs passes to the
// merge page, and WireTabs finds the tab buttons that ShowTabsByOwnership then shows or hides.
// They read _card, so it is stored before them.
void PopupFullCardInfo::LoadCardInfo(std::shared_ptr<CardRuntime> card, std::shared_ptr<TeamAbility> currentCombo) {
    if (!card || !card->CardType()) {
        engine::Log::Write("PopupFullCardInfo: card type " + std::to_string(card ? card->CardTypeId() : 0) +
                           " is not in the static data; nothing to show");
        if (!_card) Close();
        return;
    }
    // The preview of the card shown before must not stay on it.
    if (Upgrade) Upgrade->ClearPreview();
    _card = std::move(card);
    MakeLargeCard();
    const auto& type = *_card->CardType();
    if (nameText) nameText->SetText(_card->Name());
    if (fractionText) fractionText->SetText(type.Fraction);
    if (fractionIcon) {
        Kestrune::ImageArt art = Kestrune::CardArt::FractionIcon(type.Fraction);
        fractionIcon->sprite = art.picture;
        fractionIcon->material = art.material;
    }
    if (auto* stars = starsPanel.Get())
        for (int i = 0; i < stars->transform()->childCount(); ++i)
            stars->transform()->GetChild(i)->gameObject()->SetActive(i < type.Rarity);
    if (cardView) baseScale = cardView->transform()->localScale;
    if (skillName) skillName->SetText(_card->AbilityName());
    if (skillText) skillText->SetText(_card->AbilityDescription());
    if (descriptionText) descriptionText->SetText(_card->Description());
    WireTabs(currentCombo);
    ShowTabsByOwnership();
    ShowCreatePanel();
    ShowBuyButton();
}

void PopupFullCardInfo::MakeLargeCard() {
    if (_cardGO) engine::Object::Destroy(_cardGO.Get());
    engine::GameObject* place = CardPosition.Get();
    auto* view = place ? engine::Instantiate<CardView>(cardTemplate, place->transform()) : nullptr;
    if (!view) return;
    _cardGO = view->gameObject();
    cardView = view;
    // Must precede Float, which takes the present position as the point to move about.
    view->transform()->localPosition = engine::Vector3::zero();
    Float(view->gameObject());
    view->FillCard(_card);
    view->SetBasePreview(true);
    view->onCardClickEvent.RemoveAllListeners();
    engine::Ref<PopupFullCardInfo> self(this);
    view->onCardClickEvent.AddListener([self](std::shared_ptr<CardRuntime>) {
        if (self) self->ShowCardOnFullscreen();
    });
}

// Swings the card without end: 3 s one way, 3 s the other, then 1.5 s back to the starting angles,
// 7.5 s a round. The height offset r is drawn anew on each call and may be negative; with r = 20
// the moves go to y0 + 20, y0 - 20 and y0 + 10. The halving is on integers, so 25 gives 12.
void PopupFullCardInfo::Float(engine::GameObject* card) {
    engine::Transform* place = card->transform();
    const float y0 = place->localPosition.y;
    const engine::Vector3 angles = place->localEulerAngles();
    const int r = engine::Application::Current().random().Range(-25, 25);
    // Replacing the handle alone would leave the earlier endless loop running with nothing left to
    // stop it.
    sequence.Kill();
    sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::LocalRotate(place, {angles.x, angles.y - 6, angles.z + 1}, 3))
        .Join(engine::Tweens::LocalMoveY(place, y0 + float(r), 3))
        .Append(engine::Tweens::LocalRotate(place, {angles.x, angles.y + 6, angles.z - 1}, 3))
        .Join(engine::Tweens::LocalMoveY(place, y0 - float(r), 3))
        .Append(engine::Tweens::LocalRotate(place, angles, 1.5f))
        .Join(engine::Tweens::LocalMoveY(place, y0 + float(r / 2), 1.5f))
        .SetId(engine::TweenId("CardFlow"))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(card);
    sequenceVert.Kill(true);
    sequenceVert = engine::Tweens::NewSequence();
    sequenceVert.Append(engine::Tweens::LocalMoveY(place, y0 + float(r), 3))
        .SetId(engine::TweenId("YoYo"))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(card);
}

// Finds a page by the component it carries, so the order of the controller's pages does not matter
// here. Null when no page carries it or the word is none of these three.
engine::GameObject* PopupFullCardInfo::PageWith(const char* what) const {
    if (!tabController) return nullptr;
    for (const auto& page : tabController->ContentTabs) {
        engine::GameObject* go = page.Get();
        if (!go) continue;
        const std::string kind = what;
        if ((kind == "upgrade" && go->GetComponent<UpgradeCard>()) || (kind == "disenchant" && go->GetComponent<PopupDisenchant>()) ||
            (kind == "merge" && go->GetComponent<Orvenna_Main::Scripts::GUI::MergingManager>()))
            return go;
    }
    return nullptr;
}

// Runs for each card loaded, so it clears the panel's buttons first; otherwise one tap would also
// run the actions wired for earlier cards. The clearing comes before Start(), so that nothing
// Start() attaches is lost.
void PopupFullCardInfo::WireTabs(const std::shared_ptr<TeamAbility>& currentCombo) {
    Kestrune::GUI::TabController* tabs = tabController.Get();
    if (!tabs) return;
    if (auto* panel = tabs->TabGridPanel.Get())
        for (engine::Button* button : panel->gameObject()->GetComponentsInChildren<engine::Button>(true))
            button->onClick.RemoveAllListeners();
    tabs->Start();
    engine::Ref<PopupFullCardInfo> self(this);
    engine::GameObject* upgradePage = PageWith("upgrade");
    UpgradeButton = tabs->GetTabComponentFromContent(upgradePage, true);
    if (UpgradeButton && UpgradeButton->button)
        UpgradeButton->button->onClick.AddListener([self] {
            if (self) self->OnUpgradeButtonClick();
        });
    engine::GameObject* disenchantPage = PageWith("disenchant");
    DisenchantButton = tabs->GetTabComponentFromContent(disenchantPage, true);
    if (DisenchantButton && DisenchantButton->button)
        DisenchantButton->button->onClick.AddListener([self, disenchantPage = engine::Ref<engine::GameObject>(disenchantPage)] {
            // The page is filled at the tap, with the card shown then; popup or page may have gone
            // since the wiring.
            if (!self || !disenchantPage) return;
            if (auto* page = disenchantPage->GetComponent<PopupDisenchant>())
                page->PopulateWithInfo(self->_card, [self](bool success) {
                    if (self) self->OnDisenchanted(success);
                });
        });
    engine::GameObject* mergePage = PageWith("merge");
    MergeButton = tabs->GetTabComponentFromContent(mergePage, false);
    if (Merge) Merge->cardView = cardView;
    if (MergeButton && MergeButton->button)
        MergeButton->button->onClick.AddListener([self] {
            if (self) self->OnMergeButtonClick();
        });
    const auto& paired = tabs->TabsDictionary;
    // Information and combos are taken by position, first and second, unlike the tabs above that
    // are found by their page, so these two must stay in front.
    infoButton = paired.size() > 0 && paired[0].first ? paired[0].first->GetComponent<TabWithIcon>() : nullptr;
    ComboButton = paired.size() > 1 && paired[1].first ? paired[1].first->GetComponent<TabWithIcon>() : nullptr;
    if (ComboButton && ComboButton->button)
        ComboButton->button->onClick.AddListener([self, currentCombo] {
            if (self) self->LoadAbilityInfo(currentCombo);
        });
    // With a combo given the popup opens on the combo tab, if there is one; otherwise on the
    // information tab.
    TabWithIcon* first = currentCombo && ComboButton ? ComboButton.Get() : infoButton.Get();
    if (first) tabs->SetActive(first->gameObject());
}

void PopupFullCardInfo::ShowTabsByOwnership() {
    const CardRuntime& card = *_card;
    // Owned means this very card by its id; another copy of the same type is not enough.
    const bool owned = ReserveCard(card.Id()) != nullptr;
    const Kestrune::Evolution* tier = card.Evolution();
    // Without a record of its tier the level cap is unknown: no level-up offered.
    if (owned && !tier)
        engine::Log::Write("PopupFullCardInfo: card type " + std::to_string(card.CardTypeId()) + " has no tier " +
                           std::to_string(card.EvolutionTier()) + "; the level-up tab is hidden");
    ShowTab(UpgradeButton.Get(), owned && tier);
    // At the cap the tab stays visible but cannot be pressed: with MaxLevel 20, level 19 allows it
    // and level 20 does not.
    SetTabInteractable(UpgradeButton.Get(), tier && Effective(card, "LEVEL", 0) < tier->MaxLevel);
    const bool tiers = card.CardType()->Evolutions && !card.CardType()->Evolutions->empty();
    ShowTab(MergeButton.Get(), owned && tiers);
    if (MergeButton && MergeButton->alarmer) MergeButton->alarmer->SetActive(card.isReadyToEvolve());
    SetTabInteractable(MergeButton.Get(), card.EvolutionTier() < card.EvolutionMaxTier());
    // Only a spare copy can go: the card must be out of the army and the reserve must hold at
    // least two of its type.
    ShowTab(DisenchantButton.Get(), owned && !card.InArmy() && CopiesOfType(card.CardTypeId()) > 1);
}

void PopupFullCardInfo::ShowCreatePanel() {
    const CardRuntime& card = *_card;
    // Goes by type, unlike the tabs: creation is not offered while the reserve holds any copy,
    // even if the card shown is not that copy.
    const bool sameType = CopiesOfType(card.CardTypeId()) > 0;
    const auto needs = CreateNeeds(card);
    if (AbilitiesPanel) AbilitiesPanel->SetActive(!sameType && !needs.empty());
    // Comes before the early return, so that the rows of a card shown earlier do not stay under an
    // owned one.
    DestroyChildren(shardsForCreateTransform.Get());
    if (sameType) return;
    const auto& resources = Player::Instance().namedResources;
    bool enough = true;
    for (const auto& need : needs) {
        const auto* found = resources.Find(need.Type);
        std::shared_ptr<Kestrune::ResourceRuntime> held = found ? *found : nullptr;
        auto heldStat = held ? held->AmountStat() : nullptr;
        // One short need settles it: 49 held of 50 makes enough false and it stays so, while the
        // loop goes on to draw the remaining rows. A resource the player has no record of counts
        // as short.
        enough = enough && heldStat && heldStat->EffectiveValue() >= need.Amount.baseValue;
        auto* bar = shardsForCreateTransform
                        ? engine::Instantiate<IndicatingBar>(shardBar, shardsForCreateTransform->transform())
                        : nullptr;
        if (!bar) continue;
        bar->showShort = true;
        bar->redIfLessThenMax = true;
        bar->GreenIfFull = true;
        bar->showMaxValue = true;
        // A resource the player has no record of still gets its row, at 0 with the need as its
        // maximum.
        auto shown = std::make_shared<Kestrune::Stat>(heldStat ? heldStat->BaseValue() : 0, 0, need.Amount.baseValue, true);
        bar->PopulateWithVirtualResourceInfo(held ? held : std::make_shared<Kestrune::ResourceRuntime>(need.Type, 0, 0, 0, true),
                                             shown);
    }
    if (!createCardButton) return;
    createCardButton->interactable = enough;
    createCardButton->onClick.RemoveAllListeners();
    engine::Ref<PopupFullCardInfo> self(this);
    createCardButton->onClick.AddListener([self] {
        if (self) self->CreateFromShards();
    });
}

void PopupFullCardInfo::ShowBuyButton() {
    if (!buyCardButton) return;
    std::shared_ptr<Kestrune::ResourceRuntime> source = _card->source;
    // Without a purchase source the button is hidden and loses its old listener, so it cannot
    // offer a former card.
    buyCardButton->gameObject()->SetActive(source != nullptr);
    buyCardButton->onClick.RemoveAllListeners();
    if (!source) return;
    const std::string message = Translate("Do you want to buy card of") + std::to_string(Effective(*_card, "Rarity", 0)) +
                                Translate("-stars card of") + _card->Name() + " " + Translate("for-za") +
                                FloatText(source->PriceInGems) + " " + Translate("Gems right now?");
    engine::Ref<PopupFullCardInfo> self(this);
    buyCardButton->onClick.AddListener([self, source, message] {
        // The question opens on the scene the popup belongs to, or on the current one when the
        // popup or that scene is gone.
        BaseScene* scene = self && self->parentScene ? self->parentScene.Get() : CurrentScene();
        if (!scene) return;
        scene->OpenPopup<PopupUseItem>("PopupUseItem", [source, message](PopupUseItem* popup) {
            if (popup) popup->PopulateWithInfo(source, message, "Buy", UseItemTypes::BUY);
        });
    });
}

void PopupFullCardInfo::OnDisenchanted(bool success) {
    // A refused disenchant leaves the card, the popup and its tabs as they were.
    if (!success) return;
    Close();
    // The callback captures nothing, so the reload does not depend on the popup closed just above.
    // It waits for the player state's answer and runs whatever result that reports.
    Kestrune::IOManager::Instance().UpdatePlayerState([](bool) {
        if (ReloadReserveAndArmy) ReloadReserveAndArmy();
    });
}

void PopupFullCardInfo::CreateFromShards() {
    if (!_card) return;
    auto data = std::make_shared<Kestrune::MergeCardsData>();
    data->cardTypeID = _card->CardTypeId();
    engine::Ref<PopupFullCardInfo> self(this);
    Kestrune::IOManager::Instance().SendNewRequest<Kestrune::UpgradeCardResponse>(
        "/api/EvolveCard", data,
        [self](std::shared_ptr<Kestrune::UpgradeCardResponse> answer) {
            if (self) self->OnCreated(answer);
        },
        false);
}

void PopupFullCardInfo::OnCreated(const std::shared_ptr<Kestrune::UpgradeCardResponse>& answer) {
    if (Kestrune::IOManager::ReadBooleanText(answer->Success) != true) {
        Kestrune::CardAlert::Show("PopupOneButton", Translate("IMPROVE_CARD_EXISTS"));
        return;
    }
    if (WowEffect) WowEffect->Play();
    if (RefreshBarracksTab) RefreshBarracksTab();
    if (!answer->Card) return;
    // The refill uses the reserve's object, and as its type is now owned the create panel
    // disappears. If the reserve lacks the card, the popup keeps showing the old one.
    if (auto created = ReserveCard(answer->Card->ID)) PopulateWithCardInfo(created);
}

void PopupFullCardInfo::LoadAbilityInfo(std::shared_ptr<TeamAbility> currentCombo) {
    if (auto* content = AbilityInfoContent.Get())
        for (ComboSlotUI* row : content->GetComponentsInChildren<ComboSlotUI>(true)) engine::Object::Destroy(row->gameObject());
    if (tabController && ComboButton) tabController->SetActive(ComboButton->gameObject());
    if (!_card || !AbilityInfoContent) return;
    auto combos = _card->GetCombos();
    // Sorts a copy of the list. Combos of equal size keep their order: sizes 3, 2, 2 become 2, 2,
    // 3 with both twos as they came.
    std::stable_sort(combos.begin(), combos.end(), [](const auto& a, const auto& b) {
        return a->GetListOfMembers().size() < b->GetListOfMembers().size();
    });
    engine::Log::Write("HI Sorted combos has elements: " + std::to_string(combos.size()));
    for (const auto& combo : combos) {
        auto* row = engine::Instantiate<ComboSlotUI>(comboRow, AbilityInfoContent->transform());
        if (!row) continue;
        row->PopulateWithInfo(combo, this);
        // The combo the popup was opened for goes above even the smaller ones; it is matched by
        // id, not by object.
        if (currentCombo && combo->Id == currentCombo->Id) row->transform()->SetAsFirstSibling();
    }
}

void PopupFullCardInfo::ShowCardOnFullscreen() {
    if (!_card) return;
    Kestrune::ImageArt art = Kestrune::CardArt::CardImage(_card->GraphicPartName(), true);
    // Picture and scene are checked before the large card is hidden, because only the fullscreen
    // popup's callbacks bring it back.
    if (!art.picture) return;
    BaseScene* scene = CurrentScene();
    if (!scene) return;
    if (_cardGO) _cardGO->SetActive(false);
    engine::Ref<PopupFullCardInfo> self(this);
    scene->OpenPopup<FullscreenCardPopup>("PopUpFullscreenCard", [self, art](FullscreenCardPopup* popup) {
        // Both ways out show the large card again: here when the popup could not be opened, below
        // when it closes.
        if (!popup) {
            if (self && self->_cardGO) self->_cardGO->SetActive(true);
            return;
        }
        popup->SetFullCardGraphics(art.picture, art.material);
        popup->onClosePopup.AddListener([self] {
            if (self && self->_cardGO) self->_cardGO->SetActive(true);
        });
    });
}

void FullscreenCardPopup::SetFullCardGraphics(engine::SpritePtr picture, engine::MaterialPtr material) {
    if (!pictureImage || !picture) return;
    pictureImage->sprite = std::move(picture);
    pictureImage->material = std::move(material);
}

void FullscreenCardPopup::Start() {
    Popup::Start();
    if (auto* picture = pictureImage.Get()) {
        // Starts fully transparent, so the picture fades in over 0.4 s instead of appearing at
        // once.
        picture->color = {0, 0, 0, 0};
        engine::Tweens::ColorTo(picture, engine::Color::white(), 0.4f);
    }
}
