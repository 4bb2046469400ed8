#pragma once
// The card info popup (templates "PopUpCardInfo" and "PopupCardInfo", one popup under two names):
// one card in detail, with a floating large card (a click shows the picture full screen), its
// name, fraction, stars, ability and description, and tabs: info, combos, and for an owned card
// level-up, evolve and disenchant. A card without a copy of its type in the reserve shows the
// create-from-shards panel when its first tier needs resources; a purchasable card shows the buy
// button. Each load rebuilds the large card, the tab wiring and the create panel, so listeners
// never pile up. Closing it undoes the level-up preview. Main loop only.
#include <functional>
#include <memory>
#include <string>

#include "cards/CardView.h"
#include "cards/ComboSlotUI.h"
#include "cards/MergingManager.h"
#include "cards/PopupDisenchant.h"
#include "cards/UpgradeCard.h"
#include "core/popups/Popup.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"
#include "records/CardRequests.h"
#include "widgets/TabController.h"
#include "widgets/TabWithIcon.h"

class PopupFullCardInfo : public Popup {
public:
    // Set in the template.
    engine::Ref<engine::GameObject> CardPosition;
    engine::Template cardTemplate;  // carries a CardView
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> fractionText;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Text> skillText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> fractionIcon;
    engine::Ref<engine::GameObject> starsPanel;
    engine::Ref<Kestrune::GUI::TabController> tabController;
    engine::Ref<UpgradeCard> Upgrade;
    engine::Ref<Orvenna_Main::Scripts::GUI::MergingManager> Merge;
    engine::Ref<engine::GameObject> Info;
    engine::Ref<engine::GameObject> AbilityInfoContent;
    engine::Template comboRow;  // a ComboSlotUI
    engine::Ref<engine::GameObject> AbilitiesPanel;
    engine::Ref<engine::GameObject> shardsForCreateTransform;
    engine::Template shardBar;  // an IndicatingBar
    engine::Ref<engine::Button> createCardButton;
    engine::Ref<engine::Button> buyCardButton;
    engine::Ref<engine::ParticleSystem> WowEffect;  // optional
    engine::Ref<engine::Button> CloseButton;

    // State.
    std::shared_ptr<Kestrune::CardRuntime> _card;
    engine::Ref<engine::GameObject> _cardGO;
    engine::Ref<CardView> cardView;
    engine::Ref<TabWithIcon> UpgradeButton;
    engine::Ref<TabWithIcon> DisenchantButton;
    engine::Ref<TabWithIcon> MergeButton;
    engine::Ref<TabWithIcon> ComboButton;
    engine::Ref<TabWithIcon> infoButton;
    engine::Ref<engine::GameObject> CurrentTab;
    engine::Sequence sequence;
    engine::Sequence sequenceVert;
    engine::Vector3 baseScale = engine::Vector3::one();

    // Filled by the barracks scene when it lands (unset while there is none): whether it is the
    // current scene; refresh its active tab and shards badge; reload its reserve list and rebuild
    // its army tab. The two actions do nothing while the barracks is not the current scene.
    static inline std::function<bool()> InBarracks;
    static inline std::function<void()> RefreshBarracksTab;
    static inline std::function<void()> ReloadReserveAndArmy;

    // The entry after opening: the info tab of the card (also switches an open popup to another
    // card). A null card or a card of a type the static data lacks shows nothing new (logged).
    void PopulateWithCardInfo(std::shared_ptr<Kestrune::CardRuntime> card);
    // Loads the card; with a combo the combo tab is chosen instead of the info tab.
    void LoadCardInfo(std::shared_ptr<Kestrune::CardRuntime> card, std::shared_ptr<Kestrune::TeamAbility> currentCombo);
    // The combo page of the loaded card, the given combo's row first (may be null).
    void LoadAbilityInfo(std::shared_ptr<Kestrune::TeamAbility> currentCombo);
    void ChangeTab(engine::GameObject* tab);
    void BackToInfo() { ChangeTab(Info.Get()); }
    void OnUpgradeButtonClick();
    void OnMergeButtonClick() {}
    // The large card's click: the flat picture full screen, the large card hidden meanwhile.
    void ShowCardOnFullscreen();
    // Sends the create-from-shards request for the card's type.
    void CreateFromShards();

    void Start() override;
    void OnDestroy() override;
    void Close() override;

private:
    void MakeLargeCard();
    void Float(engine::GameObject* card);
    void WireTabs(const std::shared_ptr<Kestrune::TeamAbility>& currentCombo);
    void ShowTabsByOwnership();
    void ShowCreatePanel();
    void ShowBuyButton();
    void OnDisenchanted(bool success);
    void OnCreated(const std::shared_ptr<Kestrune::UpgradeCardResponse>& answer);
    engine::GameObject* PageWith(const char* what) const;
};

// The full-screen card picture (template "PopUpFullscreenCard"): fades in, closes on a tap.
class FullscreenCardPopup : public Popup {
public:
    engine::Ref<engine::Image> pictureImage;
    engine::Ref<engine::Image> ShadowImage;

    void SetFullCardGraphics(engine::SpritePtr picture, engine::MaterialPtr material);
    void Start() override;
};

namespace Kestrune {
// "PopUpCardInfo", "PopupCardInfo", "PopUpFullscreenCard" and the combo row "Cards/ComboSlotUI".
void RegisterPopupFullCardInfoTemplates();
}  // namespace Kestrune
