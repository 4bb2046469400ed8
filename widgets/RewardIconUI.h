#pragma once
// The icon of a reward or card with a short counter. Filled with PopulateWithInfo it follows the
// resource's "Amount" (one subscription; filling again moves it): each change rewrites and punches
// the counter, and an amount that runs out moves the icon under DropOutContainer (when set) as its
// first child and raises DropedBack. A click opens the card info popup for a card and the item popup
// for anything else. With AllowDragIt the player can drag the icon out of its list: released more
// than sqrt(8290) world units from where the drag began, it drops out like an emptied icon;
// otherwise it goes back. Destroyed, it stops following and completes and kills the tweens on its
// object, its direct children and its labels. Main loop only.
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "widgets/ChangePosition.h"
#include "widgets/Subscription.h"

class RewardIconUI : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float kDropOutDistanceSquared = 8290;

    engine::Ref<engine::Image> pictureSprite;
    engine::Ref<engine::Image> RaritySprite;
    engine::Ref<engine::Text> sideText;  // the counter
    engine::Ref<engine::Image> glowSprite;
    engine::Ref<engine::Image> shadowSprite;

    std::shared_ptr<Kestrune::ResourceRuntime> resource;
    std::shared_ptr<Kestrune::Stat> amountStat;  // the resource's "Amount"
    // Replaced by a new event at every PopulateWithInfo: add listeners after it.
    engine::Event<> DropedBack;
    // New when the icon is enabled and at each populate; the drag handlers of the squads raise it.
    Kestrune::ChangePosition CardChangePosition;
    bool isSelected = false;

    bool AllowDragIt = false;
    engine::Ref<engine::GameObject> DropOutContainer;  // may be absent
    engine::Ref<engine::GameObject> ParentCollaider;   // the list a drag started from
    engine::Vector3 initialPos;                        // world position where the drag began
    bool startedDrag = false;
    engine::Vector3 textScale = engine::Vector3::one();  // the counter's scale when enabled

    // A "Card" reward goes to PopulateWithCardInfo, any other to PopulateWithResourceInfo; then a
    // new DropedBack, and the icon follows the "Amount".
    void PopulateWithInfo(std::shared_ptr<Kestrune::ResourceRuntime> reward);
    // Picture, counter and rarity mark of a card; a click opens the card info popup.
    virtual void PopulateWithCardInfo(std::shared_ptr<Kestrune::ResourceRuntime> card);
    // Picture and counter of an item, no rarity mark; a click opens the item popup.
    virtual void PopulateWithResourceInfo(std::shared_ptr<Kestrune::ResourceRuntime> item);

    void SetHighlightingEnabled(bool enabled);
    void ResetToInitialPosition();
    void SetText(const std::string& text);
    void SetTextColor(engine::Color color);

    // Below 1000 the plain integer, then "1.5K", from 1000000 on "1.0M".
    static std::string GetFormatedCounter(int count);

    // The template "Widgets/RewardIcon".
    static RewardIconUI* Build(engine::GameObject* parent, const std::string& name);

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void ShowCounter();
    void OnAmountChanged();
    void DropOut(engine::Transform* container);
    void ProvideClick(bool card);
    void OnClick();

    Kestrune::Subscription<int, int> amountListener_;
    bool clickAdded_ = false;
    bool clickOpensCard_ = false;
    bool enableButtonNextFrame_ = false;
};
