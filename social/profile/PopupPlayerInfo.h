#pragma once
// Another player's public profile: level, VIP level, power for guilds (a placeholder where the
// server sent none), guild with rank and badge, trophies and cards, a button to write the player a
// mail and, from the guild popup, the guild actions on that player. Its name and texts show as
// typed (markup escaped). Open it with OpenOtherPlayerProfile.
#include <functional>
#include <memory>
#include <string>

#include "armies/ArmyInfo.h"
#include "core/popups/Popup.h"
#include "engine/event/Hook.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/ProfileRecords.h"
#include "records/SocialRecords.h"
#include "widgets/IndicatingBar.h"

class PopupPlayerInfo : public Popup {
public:
    engine::Ref<Orvenna_Main::Scripts::GUI::ArmyInfo> ArmyInfo;  // hidden until the army view is chosen
    engine::Ref<engine::Text> playerName;
    engine::Ref<IndicatingBar> level;
    engine::Ref<IndicatingBar> vipLevel;
    engine::Ref<IndicatingBar> powerForGuilds;
    engine::Ref<engine::Text> guildName;  // its parent is the guild block
    engine::Ref<engine::Text> guildRank;
    engine::Ref<engine::Image> guildBadge;
    engine::Ref<engine::Transform> trophiesContent;  // its third ancestor is the trophies section
    engine::Template trophyTile;                     // carries a UI_ResourceIcon
    engine::Ref<engine::Transform> cardsContent;
    engine::Template cardTile;  // carries a CardFull_UI
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> sendMailButton;
    engine::Ref<engine::Button> kickFromGuild;
    engine::Ref<engine::Button> ConfirmButton;
    engine::Ref<engine::Button> CancelButton;
    engine::Ref<engine::GameObject> bottomText;
    engine::Ref<Popup> guildPopup;  // the guild popup to refill after a guild action, or none
    std::shared_ptr<OtherPlayer> player;

    // Fills the popup; openers other than the guild popup pass false, false and none.
    void PopulateForGuild(const OtherPlayer& otherPlayer, bool CanBeKicked, bool CanBeAcceptedOrRejected,
                          Popup* popupGuild);
    // Fills only the army panel and hides the guild actions.
    void PopulateForArena(const OtherPlayer& otherPlayer);
    void ShowTrophies(const std::vector<Kestrune::ResourceData>& trophies);
    void ShowCards(const std::vector<Kestrune::UniqueCardData>& cards);

    void SwitchToArmy();
    // Also hides the accept and reject buttons, whatever the opener chose.
    void SwitchToMain();

    void Start() override;

    // After a guild action the server accepted: the guild hall refreshes the guild, refills the
    // guild popup and closes this one. Installed by the guild screens; elsewhere the popup stays.
    static engine::Hook<void(PopupPlayerInfo& profile)> AfterGuildAction;

private:
    void SendGuildAction(const std::string& endpoint);
    void Kick();
};

namespace Kestrune {

// Asks the server for the player's profile ("api/ShowOtherPlayer") and opens "PopupPlayerInfo"
// with it on the current scene; an answer without a profile opens nothing. The guild popup passes
// its options for its members and applicants; the standings rows open only on an answer that
// reads as a success.
struct ProfileGuildOptions {
    bool canBeKicked = false;
    bool canBeAcceptedOrRejected = false;
    Popup* popupGuild = nullptr;
    bool onlyOnSuccess = false;
};
void OpenOtherPlayerProfile(int playerID, const std::string& playerName, ProfileGuildOptions options = {});

void RegisterPopupPlayerInfoTemplate();

}  // namespace Kestrune
