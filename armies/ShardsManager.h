#pragma once
// The barracks shards tab: every shard kind the game's cards are made from, with the player's
// progress towards its card; shards whose card can be made now stand first. A press opens the
// card's detail popup: the evolve page when the player owns the card, its information otherwise.
// The list and its order are rebuilt each time the tab is shown. Main loop only.
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "model/player/ResourceRuntime.h"
#include "records/CardRecords.h"
#include "widgets/TabController.h"

class BarracksScene;

class ShardsManager : public engine::Behaviour {
public:
    // Set in the template.
    engine::Template shardRowPrefab;  // a UI_ResourceIcon whose indicator is the row's bar, and a button
    engine::Ref<engine::GameObject> ContentPanel;
    engine::Ref<Kestrune::GUI::TabController> tabs;
    engine::Ref<engine::GameObject> noShardsText;

    engine::Ref<BarracksScene> scene;
    // Shard -> the card type it makes, in list order.
    std::vector<std::pair<std::shared_ptr<Kestrune::ResourceRuntime>, std::shared_ptr<Kestrune::CardType>>> shardMap;

    void LoadStashCards(const std::vector<std::shared_ptr<Kestrune::ResourceRuntime>>& stashShards);
    void ClearStashContent();
    // The tab's own filling when shown.
    void ShowShards();

    // The card type a shard makes: the first type whose first tier needs it; null when none.
    // `needed` gets that tier's count of it.
    static std::shared_ptr<Kestrune::CardType> CardTypeOfShard(const std::string& shardType, int* needed);

    void OnEnable() override;
    void OnDisable() override;

private:
    void AddRow(const std::shared_ptr<Kestrune::ResourceRuntime>& shard, const std::shared_ptr<Kestrune::CardType>& type);
    void OpenCard(const std::shared_ptr<Kestrune::CardType>& type, std::shared_ptr<Kestrune::CardRuntime> owned);
    std::shared_ptr<Kestrune::CardType> TypeOf(const Kestrune::ResourceRuntime* shard) const;
};
