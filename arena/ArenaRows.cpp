/*
 * Fills the reward and leaderboard rows that other screens show, and registers the templates they
 * are built from. A reward fill settles Obtained before the label that depends on it, and appends
 * the item icons last. A power row keeps a copy of its reward along with the arena or event that
 * owns it, so a click can send the claim and the answer can update both the row and the owner's
 * record. The two leaderboard fills share place, name and score and differ in the picture they
 * show.
 */
#include "arena/ArenaRows.h"

#include <string>

#include "cards/Card3D.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/arena/ArenaRuntime.h"
#include "model/events/EventRuntime.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "widgets/UI_ResourceIcon.h"

namespace Kestrune {
namespace {

// Both ends belong to the band: 4 and 10 give "4 - 10", and a band of a single place reads "1 -
// 1".
std::string Band(const PositionReward& reward) {
    return std::to_string(reward.positionMin) + " - " + std::to_string(reward.positionMax);
}

// The image keeps the sprite it has when the art name is empty, the graphics are not there or the
// lookup finds no picture.
void ShowIcon(engine::Image* image, const std::string& artName) {
    auto* graphics = GameController::Instance().graphics();
    if (!image || !graphics || artName.empty()) return;
    ImageArt art = graphics->GetIconUI(artName);
    if (art.picture) image->sprite = art.picture;
}

}  // namespace

// Sets the flag only on the cards the search finds at this moment; a card created afterwards is
// not touched, so callers that spawn cards while previews are off must handle those themselves.
void SetCardPreviews(bool enabled) {
    for (Card3D* card : engine::FindObjectsOfType<Card3D>()) card->needPreview = enabled;
}

// Obtained must be set before this call, since it decides whether the label is visible. The text
// is written even when the label stays hidden, because ClaimReward later only switches the label
// on and relies on the text being there.
void RewadSlotUI::ShowCompleted(const std::string& key) {
    if (!completedLabel) return;
    completedLabel->gameObject()->SetActive(Obtained);
    completedLabel->SetText(GameController::Instance().GetTranslate(key) + (key == "Collected" ? "!" : ""));
    completedLabel->color = engine::Color::green();
}

// Both power fills come through here. The reward is copied into shown_ because the click comes
// long after the fill, when the caller's reference may no longer be valid.
void RewadSlotUI::ShowPower(const PowerReward& reward) {
    shown_ = reward;
    isReady = IsClaimable(reward);
    Obtained = reward.AwaitObtained;
    ShowCompleted("Collected");
    if (!claimButton) return;
    claimButton->gameObject()->SetActive(isReady);
    // A row can be filled more than once; without this, each fill would add a listener and one
    // click would send several claims.
    claimButton->onClick.RemoveAllListeners();
    engine::Ref<RewadSlotUI> self(this);
    claimButton->onClick.AddListener([self] {
        if (self) self->ClaimReward(self->shown_);
    });
}

// Only appends: icons from an earlier fill stay in the list, so a row is expected to be filled
// once or emptied first by its owner.
void RewadSlotUI::AddItems(const ArenaReward& reward, bool eventRow) {
    if (!itemList) return;
    for (const ResourceData& data : reward.Rewards) {
        UI_ResourceIcon* icon = UI_ResourceIcon::Build(itemList->gameObject(), "RewardIcon");
        if (!icon) continue;
        icon->transform()->localPosition = {0, 0, 0};
        icon->transform()->localScale = engine::Vector3::one();
        auto hideParts = [icon] {
            icon->ShowBackground(false);
            if (icon->indicator && icon->indicator->NameText) icon->indicator->NameText->gameObject()->SetActive(false);
        };
        // The order differs by row kind. Event rows hide the background and name after the icon is
        // filled, so the fill cannot bring them back; the other rows hide them before, which
        // leaves the fill the last word.
        if (!eventRow) hideParts();
        icon->PopulateWithInfo(std::make_shared<ResourceRuntime>(data), false, false, true, true, true);
        if (eventRow) hideParts();
    }
}

void RewadSlotUI::PopulateWithInfo(const PowerReward& reward, std::shared_ptr<ArenaRuntime> arena) {
    // A null arena does not clear the one already held; the row goes on using it for claims and
    // for the player's place.
    if (arena) Arena = std::move(arena);
    rewardClaimed = std::make_shared<engine::Event<>>();
    if (costText) costText->SetText(std::to_string(reward.Count));
    ShowPower(reward);
    AddItems(reward, false);
}

void RewadSlotUI::PopulateWithInfo(const PositionReward& reward, std::shared_ptr<ArenaRuntime> arena) {
    if (arena) Arena = std::move(arena);
    rewardClaimed = std::make_shared<engine::Event<>>();
    if (costText) costText->SetText(Band(reward));
    // Without an arena the place falls back to 0, and the Arena test on the next line keeps that 0
    // from ever counting as a match. With a band of 4 to 10, places 4 and 10 are inside and 11 is
    // not.
    const int place = Arena ? Arena->PlayerState->Place->BaseValue() : 0;
    Obtained = Arena && place >= reward.positionMin && place <= reward.positionMax;
    ShowCompleted("YOU ARE HERE");
    AddItems(reward, false);
}

void RewadSlotUI::PopulateWithEventInfo(const PowerReward& reward, std::shared_ptr<EventRuntime> eventRuntime) {
    // Kept for ClaimReward, which marks the reward in this event's CollectRewards when the answer
    // comes.
    event_ = eventRuntime;
    rewardClaimed = std::make_shared<engine::Event<>>();
    ShowCounterIcon(eventRuntime.get());
    if (scoreBar && eventRuntime && eventRuntime->CounterResource) {
        scoreBar->gameObject()->SetActive(true);
        scoreBar->showMaxValue = true;
        // The bar runs towards this row's own target: with a counter of 30 and a reward Count of
        // 100, the Stat is made from 30, 0 and 100.
        scoreBar->PopulateWithVirtualResourceInfo(
            eventRuntime->CounterResource, std::make_shared<Stat>(eventRuntime->CounterCurrent, 0, reward.Count, false));
    }
    ShowPower(reward);
    if (descriptionText && eventRuntime) {
        descriptionText->SetText(eventRuntime->Description);
        descriptionText->gameObject()->SetActive(true);
    }
    AddItems(reward, true);
}

void RewadSlotUI::PopulateWithEventInfo(const PositionReward& reward, std::shared_ptr<EventRuntime> eventRuntime) {
    rewardClaimed = std::make_shared<engine::Event<>>();
    ShowCounterIcon(eventRuntime.get());
    if (counterIcon) counterIcon->gameObject()->SetActive(false);
    if (costText) costText->SetText(Band(reward));
    // Starts from false and is raised only by a member entry with the player's id and a position
    // inside the band, so an event without a member list never shows the label.
    Obtained = false;
    const int me = Player::Instance().playerId;
    if (eventRuntime && eventRuntime->Members)
        for (const LeadBordMember& row : *eventRuntime->Members)
            if (row.MemberID == me && row.Position >= reward.positionMin && row.Position <= reward.positionMax)
                Obtained = true;
    ShowCompleted("YOU ARE HERE");
    AddItems(reward, true);
}

void RewadSlotUI::ShowCounterIcon(const EventRuntime* eventRuntime) {
    if (eventRuntime && eventRuntime->CounterResource && counterIcon)
        ShowIcon(counterIcon.Get(), eventRuntime->CounterResource->graphicPartName);
}

// The reward stays unmarked until the answer arrives. The request carries AwaitId, and the same id
// finds the record again afterwards.
void RewadSlotUI::ClaimReward(PowerReward& reward) {
    auto request = std::make_shared<ClaimRewardRequest>();
    request->rewardID = reward.AwaitId;
    engine::Ref<RewadSlotUI> self(this);
    // The answer marks the reward by its id in the arena or event that owns it now: a refresh
    // may have replaced the record the row was filled from.
    const int awaitId = reward.AwaitId;
    // Shared copies keep the owner alive until the answer, even if the row and its popup are
    // destroyed in the meantime.
    std::shared_ptr<ArenaRuntime> arena = Arena;
    std::shared_ptr<EventRuntime> event = event_;
    IOManager::Instance().SendNewRequest<EmptyResponse>(
        "/api/ObtainAwaitReward", request, [self, awaitId, arena, event](std::shared_ptr<EmptyResponse> answer) {
            // A Success text that cannot be read counts as a refused claim.
            const bool ok = IOManager::ReadBooleanText(answer->Success).value_or(false);
            auto mark = [&](std::vector<PowerReward>& rewards) {
                for (PowerReward& r : rewards)
                    if (r.AwaitId == awaitId) r.AwaitObtained = ok;
            };
            if (arena) mark(arena->Rewards.PowerRewards);
            if (event) mark(event->CollectRewards);
            // The owner's records are marked above this check on purpose: a claim answered after
            // the popup closed must still be remembered, while the rest only concerns the visible
            // row.
            if (!self) return;
            self->shown_.AwaitObtained = ok;
            self->Obtained = ok;
            // A refused claim makes the row ready again and brings the button back, so the player
            // can retry; a successful one swaps the button for the label.
            self->isReady = !ok;
            if (self->claimButton) self->claimButton->gameObject()->SetActive(!ok);
            if (self->completedLabel) self->completedLabel->gameObject()->SetActive(ok);
            if (ok) self->rewardClaimed->Invoke();
        });
}

void LeadBoardPrefab::ShowCommon(const LeadBordMember& member) {
    if (placeText) placeText->SetText(std::to_string(member.Position));
    if (nameText) nameText->SetText(member.MemberName);
    if (scoreBar && member.ScoreResource) {
        // The bar gets its own runtime object made from the record, so it does not depend on the
        // member entry after the fill. A member without a score leaves the bar as it was.
        auto score = std::make_shared<ResourceRuntime>(*member.ScoreResource);
        scoreBar->PopulateWithCustomResourceInfo(score);
    }
}

// Does not switch the avatar on or the guild badge off. It relies on the template's starting
// state, so a row once filled as a guild cannot simply be reused for a player.
void LeadBoardPrefab::PopulateWithInfo(const LeadBordMember& member) {
    ShowCommon(member);
    if (avatarIcon && member.MemberAvatar) ShowIcon(avatarIcon.Get(), member.MemberAvatar->graphicPartName);
}

void LeadBoardPrefab::PopulateWithGuildInfo(const LeadBordMember& member) {
    ShowCommon(member);
    if (avatarIcon) avatarIcon->gameObject()->SetActive(false);
    if (!guildBadge) return;
    guildBadge->gameObject()->SetActive(true);
    auto* graphics = GameController::Instance().graphics();
    if (graphics && member.MemberAvatar) {
        // For guilds the avatar's part name is looked up among the badges, not the icons, and the
        // badge's sprite and material must come from the same lookup.
        ImageArt art = graphics->GetBadgeIcon(member.MemberAvatar->graphicPartName);
        guildBadge->sprite = art.picture;
        guildBadge->material = art.material;
    }
}

void LeadBoardPrefab::SetSelected(bool enabled) {
    if (Shine) Shine->SetEnabled(enabled);
}

void RewadSlotUI::RegisterTemplate() {
    // Parts that not every row kind uses start inactive, and the fills switch on what they need.
    // The label and the claim button share one position, so only one of them should be visible at
    // a time.
    engine::Resources::Register(kTemplate, [] {
        namespace ui = UiBuild;
        auto* root = ui::Child(nullptr, "RewadSlotUI", {0, 0}, {1200, 240});
        ui::AddImage(root, {0.22f, 0.18f, 0.14f, 1});
        auto* row = root->AddComponent<RewadSlotUI>();
        row->costText = ui::AddText(ui::Child(root, "costText", {-470, 40}, {240, 80}), "", 44);
        row->counterIcon = ui::AddImage(ui::Child(root, "counterIcon", {-560, -60}, {70, 70}), engine::Color::white(), false);
        row->scoreBar = IndicatingBar::Build(root, "scoreBar", true);
        row->scoreBar->transform()->localPosition = {-400, -60, 0};
        row->scoreBar->gameObject()->SetActive(false);  // event rows show it
        auto* items = ui::Child(root, "itemList", {50, 0}, {600, 200});
        auto* rowLayout = items->AddComponent<engine::HorizontalLayoutGroup>();
        rowLayout->spacing = 10;
        row->itemList = items->transform();
        row->completedLabel = ui::AddText(ui::Child(root, "completedLabel", {470, 0}, {260, 80}), "", 40);
        row->completedLabel->gameObject()->SetActive(false);
        row->claimButton = AccountPopups::AddButton(root, "Claim", {470, 0}, "Claim", {240, 120});
        row->claimButton->gameObject()->SetActive(false);
        row->descriptionText = ui::AddText(ui::Child(root, "descriptionText", {0, -100}, {1100, 50}), "", 30);
        row->descriptionText->gameObject()->SetActive(false);
        return root;
    });
}

void LeadBoardPrefab::RegisterTemplate() {
    // The badge lies exactly over the avatar and starts inactive; PopulateWithGuildInfo swaps the
    // two. Shine starts disabled until SetSelected enables it.
    engine::Resources::Register(kTemplate, [] {
        namespace ui = UiBuild;
        auto* root = ui::Child(nullptr, "LeadBoardPrefab", {0, 0}, {1200, 150});
        ui::AddImage(root, {0.2f, 0.17f, 0.14f, 1});
        auto* row = root->AddComponent<LeadBoardPrefab>();
        row->Shine = ui::AddImage(ui::Child(root, "Shine", {0, 0}, {1200, 150}), {1, 0.9f, 0.4f, 0.25f}, false);
        row->Shine->SetEnabled(false);
        row->placeText = ui::AddText(ui::Child(root, "placeText", {-530, 0}, {120, 80}), "", 44);
        row->avatarIcon = ui::AddImage(ui::Child(root, "avatarIcon", {-400, 0}, {120, 120}), engine::Color::white(), false);
        auto* badge = ui::Child(root, "guildBadge", {-400, 0}, {120, 120});
        row->guildBadge = ui::AddImage(badge, engine::Color::white(), false);
        badge->SetActive(false);
        row->nameText = ui::AddText(ui::Child(root, "nameText", {-60, 0}, {500, 80}), "", 42);
        row->scoreBar = IndicatingBar::Build(root, "scoreBar", false);
        row->scoreBar->transform()->localPosition = {400, 0, 0};
        return root;
    });
}

}  // namespace Kestrune
