/*
 * Ties template names to the widgets' Build functions, so that a value display, icon or amount
 * picker can be made by name through the engine's resource registry. Each registration pairs a
 * name with a small function that builds the widget without a parent and hands back its game
 * object.
 */
#include "widgets/ValueWidgetTemplates.h"

#include "engine/resources/Resources.h"
#include "widgets/IndicatingBar.h"
#include "widgets/ItemWithCounter.h"
#include "widgets/PlayerStatUI.h"
#include "widgets/ResourceWithCounter.h"
#include "widgets/RewardIconUI.h"
#include "widgets/TimerUI.h"
#include "widgets/UI_ResourceIcon.h"

namespace Kestrune {

void RegisterValueWidgetTemplates() {
    using engine::Resources;
    Resources::Register("Widgets/IndicatingBar", [] { return IndicatingBar::Build(nullptr, "IndicatingBar")->gameObject(); });
    Resources::Register("Widgets/PlayerStatUI", [] { return PlayerStatUI::Build(nullptr, "PlayerStatUI")->gameObject(); });
    Resources::Register("Widgets/TimerUI", [] { return Orvenna_Main::TimerUI::Build(nullptr, "TimerUI")->gameObject(); });
    // The lambdas capture nothing, so they stay valid however long the registry keeps them. Build
    // returns the component, while the factory yields the game object that carries it.
    Resources::Register("Widgets/ResourceIcon",
                        [] { return UI_ResourceIcon::Build(nullptr, "ResourceIcon")->gameObject(); });
    Resources::Register("Widgets/RewardIcon", [] { return RewardIconUI::Build(nullptr, "RewardIcon")->gameObject(); });
    Resources::Register("Widgets/ItemWithCounter",
                        [] { return GUI::ItemWithCounter::Build(nullptr, "ItemWithCounter")->gameObject(); });
    Resources::Register("Widgets/ResourceWithCounter",
                        [] { return GUI::ResourceWithCounter::Build(nullptr, "ResourceWithCounter")->gameObject(); });
}

}  // namespace Kestrune
