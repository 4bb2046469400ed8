/*
 * Turns the player's SHARD resources into progress rows. Showing the tab sorts them, pairs each
 * with the card type it makes and loads the hero ones through a sub-tab that is pressed at once.
 * Each row looks up its type and the owned card, and hands both to the popup its press opens.
 * shardMap links the steps: it has to be filled before rows are built, because the rows get their
 * type from it.
 */
#include "armies/ShardsManager.h"

#include <algorithm>

#include "armies/BarracksCardTabs.h"
#include "armies/BarracksScene.h"
#include "cards/PopupFullCardInfo.h"
#include "engine/resources/Instantiate.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Player.h"
#include "widgets/UI_ResourceIcon.h"

using Kestrune::CardRuntime;
using Kestrune::CardType;
using Kestrune::ResourceRuntime;
namespace tabs_ = Kestrune::BarracksTabs;

namespace {
constexpr engine::Color kReadyGreen{0.2f, 0.9f, 0.2f, 1};
}

// Searches in config order, so when two types need the same shard the earlier one wins. A type
// that needs it only from its second evolution on is not found. Without a match `needed` is left
// untouched, so callers give it a value first.
std::shared_ptr<CardType> ShardsManager::CardTypeOfShard(const std::string& shardType, int* needed) {
    for (const auto& type : Kestrune::Player::Instance().config().cardTypes) {
        if (!type || !type->Evolutions || type->Evolutions->empty()) continue;
        const auto& first = type->Evolutions->front();
        if (!first.ResourcesNeeded) continue;
        for (const auto& need : *first.ResourcesNeeded)
            if (need.Type == shardType) {
                if (needed) *needed = need.Amount.baseValue;
                return type;
            }
    }
    return nullptr;
}

void ShardsManager::OnEnable() { ShowShards(); }

void ShardsManager::ShowShards() {
    scene = engine::FindObjectOfType<BarracksScene>();
    std::vector<std::shared_ptr<ResourceRuntime>> shards;
    for (const auto& [key, resource] : Kestrune::Player::Instance().namedResources)
        if (resource && resource->ResourceType == Kestrune::ResourceType::SHARD) shards.push_back(resource);
    // Largest amount first; the stable sort keeps equal amounts in the order they were collected.
    // Amounts 3, 10, 3 become 10, 3, 3, with the first 3 still ahead of the second.
    std::stable_sort(shards.begin(), shards.end(), [](const auto& a, const auto& b) { return a->Amount() > b->Amount(); });
    shardMap.clear();
    // A shard that no type's first evolution needs is dropped here and gets no row.
    for (const auto& shard : shards)
        if (auto type = CardTypeOfShard(shard->type, nullptr)) shardMap.emplace_back(shard, type);
    std::vector<std::shared_ptr<ResourceRuntime>> heroes;
    for (const auto& [shard, type] : shardMap)
        if (type->Role == "HERO") heroes.push_back(shard);
    if (!tabs) return;
    // A refresh of the open tab shows it again: its earlier tab goes first.
    if (auto* panel = tabs->TabGridPanel.Get()) tabs_::DestroyChildren(panel->gameObject());
    tabs->TabsList.clear();
    engine::Ref<ShardsManager> self(this);
    engine::GameObject* tab = tabs->AddTab(tabs_::Translate("Heroes"), [self, heroes] {
        if (self) self->LoadStashCards(heroes);
    });
    tabs->CreateListTabsWithoutContent();
    if (auto* button = tab ? tab->GetComponent<engine::Button>() : nullptr) button->onClick.Invoke();
}

std::shared_ptr<CardType> ShardsManager::TypeOf(const ResourceRuntime* shard) const {
    // Compares the objects, not the shard kind. This works because the list handed to the sub-tab
    // shares its pointers with shardMap; another object of the same kind would get null.
    for (const auto& [mapped, type] : shardMap)
        if (mapped.get() == shard) return type;
    return nullptr;
}

void ShardsManager::LoadStashCards(const std::vector<std::shared_ptr<ResourceRuntime>>& stashShards) {
    ClearStashContent();
    if (noShardsText) noShardsText->SetActive(stashShards.empty());
    for (const auto& shard : stashShards)
        if (shard) AddRow(shard, TypeOf(shard.get()));
}

void ShardsManager::AddRow(const std::shared_ptr<ResourceRuntime>& shard, const std::shared_ptr<CardType>& type) {
    if (!ContentPanel) return;
    auto* row = engine::Instantiate<UI_ResourceIcon>(shardRowPrefab, ContentPanel->transform());
    IndicatingBar* bar = row ? row->indicator.Get() : nullptr;
    if (!bar) return;
    if (row->Shadow) row->Shadow->gameObject()->SetActive(false);
    bar->redIfExceed = false;
    std::shared_ptr<CardRuntime> owned;
    if (type)
        for (const auto& card : Kestrune::Player::Instance().cardsInReserv)
            if (card && card->CardTypeId() == type->CardTypeId) {
                owned = card;
                break;
            }
    // Both flags follow ownership: the maximum and the marking of a shortage are on only while the
    // card is still to be made.
    bar->showMaxValue = !owned;
    bar->redIfLessThenMax = !owned;
    // Stays 0 for a row without a card type.
    int needed = 0;
    if (type && type->Evolutions) CardTypeOfShard(shard->type, &needed);
    // A stat of the row's own: the shard's amount is never touched.
    auto progress = std::make_shared<Kestrune::Stat>(0, 0, needed, true);
    const auto amount = shard->AmountStat();
    // The stat starts at 0 and takes the shard's amount as one modifier; a shard without an amount
    // stat counts as 0. With 7 shards and 10 needed, the stat is made with 10 and gets a modifier
    // of 7.
    progress->AddModifier(Kestrune::Modifier(amount ? amount->BaseValue() : 0, Kestrune::Modifier::PERMANENT));
    bar->PopulateWithVirtualResourceInfo(shard, progress);
    if (bar->isFull() && !owned) {
        // Rows arrive largest amount first and each full one jumps to the top, so the full rows
        // end up in reverse order. With amounts 50, 30, 20 and needs 60, 30, 20 the list reads 20,
        // 30, 50.
        row->transform()->SetAsFirstSibling();
        if (row->bower) row->bower->SetActive(true);
        if (row->Shine) row->Shine->SetEnabled(true);
        if (bar->ProgressText) bar->ProgressText->color = kReadyGreen;
        if (bar->NameText) bar->NameText->color = kReadyGreen;
    }
    // Dimming goes by ownership alone, so a full row whose card is not yet made is dimmed too.
    if (row->canvasGroup) row->canvasGroup->alpha = owned ? 1.f : 0.3f;
    auto* button = row->button ? row->button.Get() : row->GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<ShardsManager> self(this);
    tabs_::ReplaceClick(button, [self, type, owned] {
        if (self) self->OpenCard(type, owned);
    });
}

void ShardsManager::OpenCard(const std::shared_ptr<CardType>& type, std::shared_ptr<CardRuntime> owned) {
    BaseScene* current = tabs_::CurrentScene();
    if (!current || !type) return;
    const bool isOwned = owned != nullptr;
    // For a card the player lacks, a CardRuntime is made just for the popup; it is not put into
    // the reserve.
    auto card = owned ? owned : std::make_shared<CardRuntime>(type, 1);
    if (type->Role == "PET") {
        tabs_::OpenPetInfo(*current, card, isOwned);
        return;
    }
    current->OpenPopup<PopupFullCardInfo>("PopupCardInfo", [card, isOwned](PopupFullCardInfo* popup) {
        if (!popup) return;
        popup->PopulateWithCardInfo(card);
        // Presses the popup's own button from code to get to the evolve page; this comes after the
        // card has been set. A card not owned stays on its information page.
        if (isOwned && popup->MergeButton && popup->MergeButton->button) popup->MergeButton->button->onClick.Invoke();
    });
}

void ShardsManager::ClearStashContent() { tabs_::DestroyChildren(ContentPanel.Get()); }

void ShardsManager::OnDisable() {
    ClearStashContent();
    if (!tabs) return;
    if (auto* panel = tabs->TabGridPanel.Get()) tabs_::DestroyChildren(panel->gameObject());
    tabs->TabsList.clear();
}
