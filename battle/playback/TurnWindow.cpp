/*
 * Registers the builder of the turn banner, a dimmed panel whose TurnWindow component points at
 * its text label.
 */
#include "battle/playback/TurnWindow.h"

#include "core/controller/UiBuild.h"
#include "engine/resources/Resources.h"

namespace Kestrune::Battles {

void TurnWindow::RegisterTemplate() {
    engine::Resources::Register(kTemplate, [] {
        auto* root = UiBuild::Child(nullptr, "PopupTurnStart", {0, 0}, {900, 220});
        UiBuild::AddImage(root, UiBuild::kDim, false);
        auto* window = root->AddComponent<TurnWindow>();
        // The label starts empty; ShowRoundWindow writes the translated word and number.
        window->text = UiBuild::AddText(UiBuild::Child(root, "Text", {0, 0}, {860, 180}), "", 96);
        return root;
    });
}

}  // namespace Kestrune::Battles
