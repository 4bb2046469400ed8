#pragma once
// Shared pieces of the builders of the answer popups (rewards, dialog, level-up, rate, item, found
// card, card info): a dimmed full-screen root that takes the clicks meant for what lies behind,
// the popup's canvas group, a window, labelled buttons, and the reward icon the reward lists use.
#include <memory>
#include <string>

#include "core/popups/Popup.h"
#include "engine/event/Hook.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"

namespace Kestrune::PopupFrame {

// Makes `root` (the popup's object) full-screen and dimmed, gives `popup` its canvas group and
// returns a window of `windowSize` centred in it.
engine::GameObject* Build(Popup* popup, engine::GameObject* root, engine::Vector2 windowSize);
// A button with a child label "Text"; `label` (may be null) receives the label.
engine::Button* AddButton(engine::GameObject* parent, std::string name, engine::Vector2 position,
                          std::string text, engine::Text** label = nullptr);
// A place for a row of reward icons, centred and spaced.
engine::Transform* AddRewardRow(engine::GameObject* parent, std::string name, engine::Vector2 position,
                                engine::Vector2 size);

// The reward icon template: a UI_ResourceIcon ("ResourceIcon") and a RewardIconUI ("RewardIcon"),
// both off; a filler switches on the one it fills. The widgets register it and fill its icons.
constexpr const char* kRewardIconPath = "Widgets/PopupRewardIcon";
// Installed by the widgets: switch on and fill the resource icon inside `icon` with the flags of
// the reward lists (no maximum, green when full, short, a click opens its description, no
// background), or the reward icon (PopulateWithInfo, or with `asItem` PopulateWithResourceInfo);
// false when `icon` holds no such icon.
extern engine::Hook<bool(engine::GameObject* icon, std::shared_ptr<ResourceRuntime> resource)> FillResourceIcon;
extern engine::Hook<bool(engine::GameObject* icon, std::shared_ptr<ResourceRuntime> resource, bool asItem)>
    FillRewardIcon;
// An instance of `prefab` under `parent` with its resource icon filled; null (with a log line)
// when it has no such icon.
engine::GameObject* AddResourceIcon(const engine::Template& prefab, engine::Transform* parent,
                                    std::shared_ptr<ResourceRuntime> resource);
// An instance of `prefab` under `parent` with its reward icon filled; null (with a log line) when
// it has no such icon.
engine::GameObject* AddRewardIcon(const engine::Template& prefab, engine::Transform* parent,
                                  std::shared_ptr<ResourceRuntime> resource, bool asItem = false);

}  // namespace Kestrune::PopupFrame
