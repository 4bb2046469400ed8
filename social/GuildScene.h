#pragma once
// The guild hall, scene "GuildScene": the player's guild (or the way to make one), leaving it,
// the list of all guilds, the guild shop and the guild's defenders panel. It draws from the
// player's guild each time, so it follows the refreshes it asks for itself. Main loop only.
#include <functional>
#include <memory>

#include "core/controller/BaseScene.h"
#include "engine/object/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "model/social/Guild.h"

class GuildScene : public BaseScene {
public:
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Button> _createButton;  // its image and its child label show the guild
    engine::Ref<engine::Button> _leaveGuildButton;
    engine::Ref<engine::Button> _allGuilds;
    engine::Ref<engine::Button> _defenders;
    engine::Ref<engine::Button> _guildShop;  // bound to ShowGuildShop by the template
    engine::Ref<engine::CanvasGroup> _UICanvas;
    engine::Ref<engine::CanvasGroup> _shardsCanvas;
    engine::Ref<engine::GameObject> _shardsPanel;
    engine::Ref<engine::Button> _shardsClose;  // the defenders panel's close button
    engine::Ref<engine::GameObject> _background;

    void Awake() override;
    void Start() override;
    // Redraws the hall from the player's guild.
    void PopulateWithInfo();
    // Fetches the player's guild again behind the loading popup and hands it over.
    void UpdateMyGuild(std::function<void(std::shared_ptr<Kestrune::Guild>)> updatedGuild);
    void ShowAllGuilds();
    void ShowGuildShop();
    void ShowDefenders();

    static void RegisterScene();

private:
    void ConfirmLeave();
    void HideDefenders();
    engine::SpritePtr createSprite_;  // the create button's own picture, for a player without a guild
};
