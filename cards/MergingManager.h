#pragma once
// The evolve tab: what the next tier brings (level cap, speed, tier mark), what it costs and
// whether the card may evolve now (at its level cap, every cost held, a tier left), and the evolve
// request to "/api/EvolveCard". In the card info popup it reads the card from the popup's card
// view; the pet and defender popups hand it a bare card. Main loop only.
#include <functional>
#include <memory>
#include <string>

#include "cards/CardView.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"
#include "records/CardRequests.h"

namespace Orvenna_Main::Scripts::GUI {

class MergingManager : public engine::Behaviour {
public:
    engine::Ref<CardView> cardView;  // the card info popup's large card; empty in the pet path
    std::shared_ptr<Kestrune::CardRuntime> cardRuntime;
    engine::Ref<engine::GameObject> Slot;  // the cost icons
    engine::Template resourceIcon;         // a UI_ResourceIcon
    engine::Ref<engine::Button> UpgradeButton;
    engine::Ref<engine::GameObject> UnAvailableText;
    engine::Ref<engine::Text> Cost;  // its parent stays hidden
    engine::Ref<engine::Text> maxLevelBefore;
    engine::Ref<engine::Text> maxLevelAfter;
    engine::Ref<engine::Text> speedBefore;
    engine::Ref<engine::Text> speedAfter;
    engine::Ref<engine::Text> currentLevelText;  // optional; pet path only
    engine::Ref<engine::Image> evolutionBefore;
    engine::Ref<engine::Image> evolutionAfter;
    engine::Ref<engine::ParticleSystem> WowEffect;  // optional
    engine::Ref<engine::Animator> animator;         // optional
    engine::Ref<engine::GameObject> CardsScrollView;

    void PopulateWithCardInfo(CardView* card);
    void PopulateWithPetInfo(std::shared_ptr<Kestrune::CardRuntime> card);
    // Sends the evolve request; result (may be empty) gets false on failure, nothing on success.
    void SyncUpgradeWithServer(std::function<void(bool)> result);
    void ClearScrollView();
    // Builds the cost icons; true when the card may evolve now.
    bool CheckStatsAndResources(bool showIconsBackground);

    void OnEnable() override;
    void OnDisable() override;

    // The built content page.
    static MergingManager* Build(engine::GameObject* parent, const std::string& name);

private:
    void Fill(bool petPath);
    const Kestrune::Evolution* NextTier() const;
    void OnAnswer(const std::shared_ptr<Kestrune::UpgradeCardResponse>& answer, const std::function<void(bool)>& result);
};

}  // namespace Orvenna_Main::Scripts::GUI
