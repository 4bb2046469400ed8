/*
 * Fills a panel that describes one summon and what it costs. PopulateWithInfo stores the summon
 * and then rebuilds the reward icons, the swaying preview card and the two price areas; the icon
 * and price steps read the stored Summon, so it must be set first. The preview is a looping tween
 * sequence whose callback swaps the card, with preview_ as the pool and shown_ as the card on
 * display. Disabling the panel removes the icons and kills the sequence, so a panel shown again
 * has to be filled again.
 */
#include "cards/SummonInfoPanelUI.h"

#include <algorithm>
#include <string>

#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/loop/Application.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "model/player/Player.h"
#include "widgets/UI_ResourceIcon.h"

using Kestrune::CardType;
using Kestrune::Player;
using Kestrune::ResourceRuntime;

namespace {

// Two rewards count as one kind when their type matches, or when both carry a card type with the
// same id. Ids below 1 match nothing, so two card types with id 0 and different reward types stay
// separate.
bool SameKind(const ResourceRuntime& a, const ResourceRuntime& b) {
    if (a.type == b.type) return true;
    return a.cardType && b.cardType && a.cardType->CardTypeId >= 1 && a.cardType->CardTypeId == b.cardType->CardTypeId;
}

// Finds the card to preview for a reward: a card gives its own type, a shard gives the card of the
// player's shard entry with the same resource type. Other rewards, and shards with no such entry,
// give null and StartPreview leaves them out.
std::shared_ptr<CardType> PreviewType(const ResourceRuntime& reward) {
    if (reward.type == "Card") return reward.cardType;
    if (reward.ResourceType != Kestrune::ResourceType::SHARD) return nullptr;
    for (const auto& shard : Player::Instance().Shards)
        if (shard.Resource && shard.Resource->type == reward.type) return shard.Card;
    return nullptr;
}

// The count must be above zero, as the result indexes a vector; both callers rule out an empty
// list first.
int Draw(size_t count) { return engine::Application::Current().random().Range(0, int(count)); }

}  // namespace

void SummonInfoPanelUI::Awake() {
    if (cardPlace && !_card3D) _card3D = engine::Instantiate<Card3D>(cardTemplate, cardPlace->transform());
}

void SummonInfoPanelUI::OnEnable() {
    if (!CloseButton) return;
    // Cleared first, since this runs on each showing and would otherwise add one more close
    // listener each time.
    CloseButton->onClick.RemoveAllListeners();
    engine::Ref<SummonInfoPanelUI> self(this);
    CloseButton->onClick.AddListener([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void SummonInfoPanelUI::OnDisable() {
    ClearPanel();
    StopPreview();
}

void SummonInfoPanelUI::ClearPanel() {
    if (!CardsContent) return;
    for (auto* icon : CardsContent->GetComponentsInChildren<UI_ResourceIcon>(true))
        engine::Object::Destroy(icon->gameObject());
}

// A null summon is stored and the icons are cleared, while the texts, preview and prices keep
// their state.
void SummonInfoPanelUI::PopulateWithInfo(std::shared_ptr<Kestrune::SummonRuntime> summon) {
    ClearPanel();
    Summon = std::move(summon);
    if (!Summon) return;
    if (Name) Name->text = Summon->Name;
    if (Description) Description->text = Summon->BigDescription;
    if (CardsCountText) CardsCountText->text = "x" + std::to_string(Summon->CardCount);
    ShowRewardKinds();
    StartPreview(Summon->PossibleRewards);
    ShowPrice(0, BuyForItemOneButton.Get(), ItemOneIndicator.Get());
    ShowPrice(1, BuyForItemTwoButton.Get(), ItemTwoIndicator.Get());
}

void SummonInfoPanelUI::ShowRewardKinds() {
    std::vector<std::shared_ptr<ResourceRuntime>> selected;
    for (const auto& reward : Summon->PossibleRewards) {
        if (!reward) continue;
        // Keeps the first reward of each kind, in the order of PossibleRewards; later ones of the
        // same kind get no icon.
        if (std::none_of(selected.begin(), selected.end(), [&](const auto& s) { return SameKind(*s, *reward); }))
            selected.push_back(reward);
    }
    if (!CardsContent) return;
    for (const auto& reward : selected) {
        auto* icon = engine::Instantiate<UI_ResourceIcon>(rewardIcon, CardsContent->transform());
        if (!icon) continue;
        icon->PopulateWithInfo(reward, false, false, true, true, true);
        icon->ShowBackground(false);
        if (icon->indicator && icon->indicator->ProgressText) icon->indicator->ProgressText->gameObject()->SetActive(false);
    }
}

void SummonInfoPanelUI::StopPreview() {
    // A refill replaces the running preview rather than starting a second one beside it.
    if (sequence.IsActive()) sequence.Kill();
    sequence = engine::Sequence();
}

void SummonInfoPanelUI::StartPreview(const std::vector<std::shared_ptr<ResourceRuntime>>& cards) {
    StopPreview();
    preview_.clear();
    shown_ = nullptr;
    for (const auto& reward : cards)
        if (reward)
            if (auto type = PreviewType(*reward)) preview_.push_back(std::move(type));
    if (!_card3D) return;
    if (preview_.empty()) {
        _card3D->gameObject()->SetActive(false);
        return;
    }
    _card3D->gameObject()->SetActive(true);
    ShowCard(preview_[Draw(preview_.size())]);
    engine::Transform* t = _card3D->transform();
    // The card starts half a turn away from the sway and returns there before each switch, so its
    // face is turned away when it changes. With angles of 0, 0, 0 it starts at y 180, sways
    // between -10 and 10, then goes to -180, the same facing as 180. One loop takes 1 + 2.5 + 2.5
    // + 1 = 7 s.
    const engine::Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y + 180, e.z});
    engine::Ref<SummonInfoPanelUI> self(this);
    sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::LocalRotate(t, {0, -10, 2}, 1))
        .Append(engine::Tweens::LocalRotate(t, {0, 10, -2}, 2.5f))
        .Append(engine::Tweens::LocalRotate(t, {0, -10, 2}, 2.5f))
        .Append(engine::Tweens::LocalRotate(t, {-e.x, -(e.y + 180), -e.z}, 1))
        .AppendCallback([self] {
            if (self) self->SwitchCard();
        })
        .SetLoops(-1)
        .SetTarget(_card3D->gameObject());
}

void SummonInfoPanelUI::SwitchCard() {
    if (preview_.empty()) return;
    // With a single type there is nothing else to draw: it stays on the card.
    if (preview_.size() == 1 || !shown_) {
        ShowCard(preview_.front());
        return;
    }
    // The shown entry is taken out of the pool before the draw and put back at the end, so it is
    // not drawn twice in a row. From A, B, C with B shown, the draw is between A and C and the
    // list becomes A, C, B. A type listed twice can still follow itself, as one copy is erased.
    auto at = std::find(preview_.begin(), preview_.end(), shown_);
    auto removed = shown_;
    if (at != preview_.end()) preview_.erase(at);
    // A copy of the pointer, not a reference, because push_back may move the vector's storage.
    auto next = preview_[Draw(preview_.size())];
    preview_.push_back(removed);
    ShowCard(next);
}

void SummonInfoPanelUI::ShowCard(const std::shared_ptr<CardType>& type) {
    shown_ = type;
    if (_card3D) _card3D->PopulateWithInfo(std::make_shared<Kestrune::CardRuntime>(type, 1));
}

// The button's own bar shows the price and the counter shows what the player holds, both in the
// same colour. A price of 10 with 10 held enables the button; with 9 held it stays visible but
// disabled, and both numbers are red.
void SummonInfoPanelUI::ShowPrice(size_t index, engine::Button* button, IndicatingBar* counter) {
    const auto& prices = Summon->Prices;
    const std::shared_ptr<ResourceRuntime> price = index < prices.size() ? prices[index] : nullptr;
    if (!price) {
        if (counter) counter->gameObject()->SetActive(false);
        if (button) button->gameObject()->SetActive(false);
        return;
    }
    auto& resources = Player::Instance().namedResources;
    std::shared_ptr<ResourceRuntime> held;
    if (const auto* found = resources.Find(price->type)) held = *found;
    // What the player does not hold at all counts as none of it.
    if (!held) held = std::make_shared<ResourceRuntime>(price->type, 0, 0, 2147483647, false);
    // Shown before they are filled, so that enabling them does not reset the colours.
    if (counter) counter->gameObject()->SetActive(true);
    if (button) button->gameObject()->SetActive(true);
    IndicatingBar* bar = button ? button->GetComponentInChildren<IndicatingBar>(true) : nullptr;
    if (bar) bar->PopulateWithCustomResourceInfo(price);
    if (counter) counter->PopulateWithCustomResourceInfo(held);
    const bool affordable = held->Amount() >= price->Amount();
    if (button) button->interactable = affordable;
    const engine::Color colour = affordable ? engine::Color::white() : engine::Color::red();
    if (bar && bar->ProgressText) bar->ProgressText->color = colour;
    if (counter && counter->ProgressText) counter->ProgressText->color = colour;
}

namespace {

engine::Button* BuyButton(engine::GameObject* parent, const std::string& name, engine::Vector2 at) {
    namespace ui = Kestrune::UiBuild;
    auto* go = ui::Child(parent, name, at, {420, 130});
    ui::AddImage(go, ui::kButton);
    auto* button = go->AddComponent<engine::Button>();
    ui::AddText(ui::Child(go, "Text", {0, 40}, {420, 50}), "Summon", 36);
    IndicatingBar::Build(go, "Price", false)->transform()->localPosition = {0, -25, 0};
    return button;
}

}  // namespace

SummonInfoPanelUI* SummonInfoPanelUI::Build(engine::GameObject* parent) {
    namespace ui = Kestrune::UiBuild;
    auto* root = ui::Child(parent, "InfoPanel", {0, -200}, {1300, 1700});
    ui::AddImage(root, ui::kWindow);
    // Hidden before the component is added, so OnEnable first runs when the scene shows the panel
    // and CloseButton is already set.
    root->SetActive(false);
    auto* panel = root->AddComponent<SummonInfoPanelUI>();
    panel->Name = ui::AddText(ui::Child(root, "Name", {0, 760}, {1100, 100}), "", 60);
    panel->Description = ui::AddText(ui::Child(root, "Description", {0, 640}, {1200, 140}), "", 40);
    panel->CardsCountText = ui::AddText(ui::Child(root, "CardsCountText", {520, 760}, {200, 100}), "", 52);
    panel->CardsContent = ui::Child(root, "CardsContent", {0, 470}, {1200, 180});
    panel->rewardIcon = engine::Resources::Load("Widgets/ResourceIcon");
    panel->cardPlace = ui::Child(root, "cardPlace", {0, 0}, {600, 700});
    panel->cardTemplate = engine::Resources::Load("Cards/Card3D");
    panel->BuyForItemOneButton = BuyButton(root, "BuyForItemOneButton", {-300, -560});
    panel->BuyForItemTwoButton = BuyButton(root, "BuyForItemTwoButton", {300, -560});
    panel->ItemOneIndicator = IndicatingBar::Build(ui::Child(root, "ItemOne", {-300, -700}, {420, 80}), "ItemOneIndicator", false);
    panel->ItemTwoIndicator = IndicatingBar::Build(ui::Child(root, "ItemTwo", {300, -700}, {420, 80}), "ItemTwoIndicator", false);
    panel->CloseButton = Kestrune::PopupFrame::AddButton(root, "CloseButton", {560, 780}, "Close");
    // Awake ran while the object was inactive: the preview card is made here.
    panel->_card3D = engine::Instantiate<Card3D>(panel->cardTemplate, panel->cardPlace->transform());
    return panel;
}
