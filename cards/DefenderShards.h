#pragma once
// The guild scene's defenders panel: one row per pet shard type of the player's named resources
// with its progress towards creating the pet (held against needed), a full one for a pet not owned
// first with its badge; a row opens the defender popup on the scene's stage while the panel fades
// away. The rows are built once, when the panel first starts. Main loop only.
#include <memory>
#include <utility>
#include <vector>

#include "cards/BossPlatform.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "model/cards/CardRuntime.h"
#include "model/player/ResourceRuntime.h"
#include "records/CardRecords.h"

class DefenderShards : public engine::Behaviour {
public:
    using ShardMap = std::vector<std::pair<std::shared_ptr<Kestrune::ResourceRuntime>, std::shared_ptr<Kestrune::CardType>>>;

    engine::Ref<engine::GameObject> ContentPanel;
    engine::Template rowTemplate;  // a UI_ResourceIcon with its IndicatingBar and button
    engine::Ref<::BossPlatform> BossPlatform;  // the guild scene's stage, handed to the popup
    engine::Ref<engine::Button> closeButton;  // wired by the guild scene
    ShardMap shardMap;  // shard resource -> the card type it creates, in list order
    engine::Ref<engine::CanvasGroup> shardsPanelCanvas;

    void Start() override;

    // Destroys every row under ContentPanel.
    void ClearStashContent();
    // Fills shardMap from the player's shards, most held first, and returns the pets' shards.
    std::vector<std::shared_ptr<Kestrune::ResourceRuntime>> PrepareShards();
    void ShowShards(const std::vector<std::shared_ptr<Kestrune::ResourceRuntime>>& shards);
    // Fades the panel away and opens the defender popup for the shard's pet.
    void OpenDefender(std::shared_ptr<Kestrune::ResourceRuntime> shard, std::shared_ptr<Kestrune::CardRuntime> owned);

    // The card type a shard creates, or null.
    std::shared_ptr<Kestrune::CardType> CardTypeOf(const Kestrune::ResourceRuntime* shard) const;
    // What a card type's first evolution needs of that shard; 0 when it names none.
    static int NeededAmount(const Kestrune::CardType& type, const std::string& shardType);

    // The panel: its group, title, row list and close button, under `parent`; starts hidden.
    static DefenderShards* Build(engine::GameObject* parent, const std::string& name);
};
