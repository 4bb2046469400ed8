#pragma once
// Pieces the guild screens' templates and fillers share. Main loop only.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "core/popups/Popup.h"
#include "engine/ui/Image.h"
#include "widgets/IndicatingBar.h"

namespace Kestrune::GuildUi {

// A counter without fill bar or name at `position` in `parent`, its value after `prefix`
// (translated), with " / " and the maximum when `showMax`.
IndicatingBar* AddBar(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                      const std::string& prefix, bool showMax);
// Makes `root` the full-screen dimmed popup object with its canvas group and returns a window of
// `size` with a title; the popup's buttons are the caller's.
engine::GameObject* BuildWindow(Popup* popup, engine::GameObject* root, engine::Vector2 size, const std::string& title);
// The guild badge `graphicName` (the built-in one when the badge bundle lacks it) on `image`.
void ShowBadge(engine::Image* image, const std::string& graphicName);

}  // namespace Kestrune::GuildUi
