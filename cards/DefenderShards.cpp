/*
 * Turns the player's SHARD resources into a grid of pet rows and leads from a row to its defender
 * popup. Start runs PrepareShards before ShowShards, because the rows look up their card type in
 * shardMap, which PrepareShards fills. A click goes through OpenDefender, which reads the same
 * map, fades the panel out and ties the fade back in to the popup's close event. Callbacks that
 * may outlive the panel hold it as an engine::Ref and test it first.
 */
#include "cards/DefenderShards.h"

#include <algorithm>
#include <string>

#include "cards/PetCardParts.h"
#include "cards/PopupDefender.h"
#include "core/controller/UiBuild.h"
#include "core/controller/UiFade.h"
#include "core/popups/PopupFrame.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "model/player/Player.h"
#include "widgets/UI_ResourceIcon.h"

using Kestrune::CardRuntime;
using Kestrune::CardType;
using Kestrune::ResourceRuntime;
namespace parts = Kestrune::PetCardParts;

namespace {

// Reads the first entry of the list, whatever its Tier number. The pointer aims into the type
// itself, so it is good only while that type lives.
const std::vector<Kestrune::ResourceData>* FirstNeeds(const CardType& type) {
    if (!type.Evolutions || type.Evolutions->empty()) return nullptr;
    const auto& first = type.Evolutions->front();
    return first.ResourcesNeeded ? &*first.ResourcesNeeded : nullptr;
}

bool Needs(const CardType& type, const std::string& shardType) {
    const auto* needs = FirstNeeds(type);
    return needs && std::any_of(needs->begin(), needs->end(), [&](const auto& need) { return need.Type == shardType; });
}

std::shared_ptr<CardRuntime> OwnedOfType(int cardTypeId) {
    for (const auto& owned : Kestrune::Player::Instance().cardsInReserv)
        if (owned && owned->CardTypeId() == cardTypeId) return owned;
    return nullptr;
}

void Green(engine::Text* text) {
    if (text) text->color = engine::Color::green();
}

}  // namespace

// The map is cleared first because PrepareShards appends to it; a leftover entry would be found
// before the new one.
void DefenderShards::Start() {
    shardMap.clear();
    ShowShards(PrepareShards());
}

void DefenderShards::ClearStashContent() { parts::DestroyChildren(ContentPanel.Get()); }

int DefenderShards::NeededAmount(const CardType& type, const std::string& shardType) {
    const auto* needs = FirstNeeds(type);
    if (!needs) return 0;
    for (const auto& need : *needs)
        if (need.Type == shardType) return need.Amount.baseValue;
    return 0;
}

// Compares addresses, not type names: the shard must be the very object that PrepareShards stored.
std::shared_ptr<CardType> DefenderShards::CardTypeOf(const ResourceRuntime* shard) const {
    for (const auto& [resource, type] : shardMap)
        if (resource.get() == shard) return type;
    return nullptr;
}

std::vector<std::shared_ptr<ResourceRuntime>> DefenderShards::PrepareShards() {
    std::vector<std::shared_ptr<ResourceRuntime>> candidates;
    for (const auto& [key, resource] : Kestrune::Player::Instance().namedResources)
        if (resource && resource->ResourceType == Kestrune::ResourceType::SHARD) candidates.push_back(resource);
    // Stable, so shards held in equal amounts keep the order of the resource table.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->Amount() > b->Amount(); });
    const auto& types = Kestrune::Player::Instance().config().cardTypes;
    std::vector<std::shared_ptr<ResourceRuntime>> pets;
    for (const auto& shard : candidates) {
        auto type = std::find_if(types.begin(), types.end(),
                                 [&](const auto& t) { return t && Needs(*t, shard->type); });
        if (type == types.end()) continue;
        // A shard with a matching type enters the map whatever the role, but only those of the
        // role PET are returned for display.
        shardMap.emplace_back(shard, *type);
        if ((*type)->Role == "PET") pets.push_back(shard);
    }
    return pets;
}

void DefenderShards::ShowShards(const std::vector<std::shared_ptr<ResourceRuntime>>& shards) {
    ClearStashContent();
    engine::GameObject* panel = ContentPanel.Get();
    if (!panel || !rowTemplate) return;
    engine::Ref<DefenderShards> self(this);
    for (const auto& shard : shards) {
        std::shared_ptr<CardType> type = CardTypeOf(shard.get());
        if (!type) continue;
        auto* icon = engine::Instantiate<UI_ResourceIcon>(rowTemplate, panel->transform());
        IndicatingBar* bar = icon ? icon->indicator.Get() : nullptr;
        if (!bar) continue;
        icon->gameObject()->name = shard->type;
        if (icon->Shadow) icon->Shadow->gameObject()->SetActive(false);
        bar->redIfExceed = false;
        std::shared_ptr<CardRuntime> owned = OwnedOfType(type->CardTypeId);
        // An owned pet shows its shard count alone; the needed amount and the red warning are for
        // a pet still to be created.
        bar->showMaxValue = !owned;
        bar->redIfLessThenMax = !owned;
        // The stat starts at 0 against the needed amount and gains the held amount as a modifier
        // once the bar is bound to it. With 30 held of 50 needed it goes from 0 to 30 and the bar
        // is not full. The isFull test has to come after that step.
        auto progress = std::make_shared<Kestrune::Stat>(0, 0, NeededAmount(*type, shard->type), true);
        bar->PopulateWithVirtualResourceInfo(shard, progress);
        const auto amount = shard->AmountStat();
        progress->AddModifier(Kestrune::Modifier(amount ? amount->BaseValue() : 0, Kestrune::Modifier::PERMANENT));
        if (bar->isFull() && !owned) {
            // Each full row jumps to the very front, so of two full ones the row handled last
            // stands first.
            icon->transform()->SetAsFirstSibling();
            if (icon->bower) icon->bower->SetActive(true);
            if (icon->Shine) icon->Shine->SetEnabled(true);
            Green(bar->ProgressText.Get());
            Green(bar->NameText.Get());
        }
        // Opacity tells ownership, not progress: a full row of a pet not owned still gets 0.3.
        if (icon->canvasGroup) icon->canvasGroup->alpha = owned ? 1.0f : 0.3f;
        if (icon->button)
            icon->button->onClick.AddListener([self, shard, owned] {
                if (self) self->OpenDefender(shard, owned);
            });
    }
}

void DefenderShards::OpenDefender(std::shared_ptr<ResourceRuntime> shard, std::shared_ptr<CardRuntime> owned) {
    std::shared_ptr<CardType> type = CardTypeOf(shard.get());
    BaseScene* scene = parts::CurrentScene();
    // Checked before the fade starts, otherwise the panel would vanish with no popup whose closing
    // brings it back.
    if (!type || !scene) return;
    if (auto* group = shardsPanelCanvas.Get()) {
        // Input is cut at once, so no second row can be clicked during the half second of fading;
        // the object goes inactive only at the end.
        group->interactable = false;
        group->blocksRaycasts = false;
        engine::Ref<engine::CanvasGroup> groupRef(group);
        Kestrune::FadeGroup(group, 0, 0.5f).OnComplete([groupRef] {
            if (groupRef) groupRef->gameObject()->SetActive(false);
        });
    }
    engine::Ref<DefenderShards> self(this);
    scene->OpenPopup<Orvenna_Main::Scripts::Popups::PopupDefender>(
        "PopupDefender", [self, type, owned](Orvenna_Main::Scripts::Popups::PopupDefender* popup) {
            if (!popup || !self) return;
            auto card = owned ? owned : std::make_shared<CardRuntime>(type, 1);
            popup->PopulateWithInfo(card, owned != nullptr, self->BossPlatform.Get());
            popup->onClosePopup.AddListener([self] {
                if (!self) return;
                if (self->ContentPanel) self->ContentPanel->SetActive(true);
                if (auto* group = self->shardsPanelCanvas.Get()) {
                    // The finished fade-out left the object inactive, so it is activated before
                    // the fade back in.
                    group->gameObject()->SetActive(true);
                    Kestrune::FadeGroup(group, 1, 0.5f);
                    group->interactable = true;
                    group->blocksRaycasts = true;
                }
            });
        });
}

DefenderShards* DefenderShards::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = Kestrune::UiBuild;
    auto* panel = ui::Stretched(parent, name);
    auto* shards = panel->AddComponent<DefenderShards>();
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    shards->shardsPanelCanvas = group;
    ui::AddImage(panel, {0.08f, 0.08f, 0.1f, 1});
    ui::AddText(ui::Child(panel, "Title", {0, 1100}, {900, 120}), "Guild Defenders", 64);
    auto* content = ui::Child(panel, "ContentPanel", {0, 100}, {1300, 1800});
    auto* layout = content->AddComponent<engine::GridLayoutGroup>();
    // Five cells with four gaps take 5 * 240 + 4 * 20 = 1280 of the 1300 width; a sixth would need
    // 1540.
    layout->cellSize = {240, 300};
    layout->spacing = {20, 20};
    shards->ContentPanel = content;
    shards->rowTemplate = engine::Resources::Load("Widgets/ResourceIcon");
    shards->closeButton = Kestrune::PopupFrame::AddButton(panel, "closeButton", {560, 1180}, "X");
    return shards;
}
