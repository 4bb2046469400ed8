#pragma once
// The summon scene's info panel for one summon type: name, long description, card count, one icon
// per kind of possible reward, a 3D card previewing the possible cards one after another while it
// sways, and a buy button per price (the first two) beside a counter of what the player holds of
// that price's resource. A button without a price is hidden; the scene wires the shown ones. The
// icons and the preview exist while the panel is shown. Main loop only.
#include <memory>
#include <vector>

#include "cards/Card3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/cards/SummonRuntime.h"
#include "widgets/IndicatingBar.h"

class SummonInfoPanelUI : public engine::Behaviour {
public:
    std::shared_ptr<Kestrune::SummonRuntime> Summon;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Text> CardsCountText;
    engine::Ref<engine::GameObject> CardsContent;
    engine::Template rewardIcon;  // a UI_ResourceIcon
    engine::Ref<engine::Button> BuyForItemOneButton;
    engine::Ref<engine::Button> BuyForItemTwoButton;
    engine::Ref<IndicatingBar> ItemOneIndicator;
    engine::Ref<IndicatingBar> ItemTwoIndicator;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::GameObject> cardPlace;
    engine::Template cardTemplate;  // a Card3D
    engine::Ref<Card3D> _card3D;
    engine::Sequence sequence;

    void PopulateWithInfo(std::shared_ptr<Kestrune::SummonRuntime> summon);
    void ClearPanel();

    // The card types the preview goes through, in their current order.
    const std::vector<std::shared_ptr<Kestrune::CardType>>& PreviewList() const { return preview_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Builds the panel under `parent`, hidden.
    static SummonInfoPanelUI* Build(engine::GameObject* parent);

private:
    void ShowRewardKinds();
    void StartPreview(const std::vector<std::shared_ptr<Kestrune::ResourceRuntime>>& cards);
    void StopPreview();
    void SwitchCard();
    void ShowCard(const std::shared_ptr<Kestrune::CardType>& type);
    void ShowPrice(size_t index, engine::Button* button, IndicatingBar* counter);

    std::vector<std::shared_ptr<Kestrune::CardType>> preview_;
    std::shared_ptr<Kestrune::CardType> shown_;
};
