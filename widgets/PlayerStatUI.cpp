/*
 * Fills a badge from the player and keeps it current along two paths. Name and avatar changes
 * arrive through links chained into the player's callbacks, while changes of the shown stat come
 * through one subscription that redraws the label. Start writes the present name and avatar, sets
 * the links and then looks for the linked stat, without which it does not go on to
 * PopulateWithInfo. OnDestroy ends the subscription and takes both links out.
 */
#include "widgets/PlayerStatUI.h"

#include <climits>
#include <functional>

#include "core/controller/UiBuild.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "model/player/Player.h"
#include "widgets/WidgetArt.h"

namespace Kestrune {

namespace {

using PlayerCallback = std::function<void(const std::string&)>;

// The player's name and avatar callbacks are single functions: each badge puts a link in front of
// the function it found and takes its own link out again when it goes, wherever it lies by then.
struct BadgeLink {
    // May be empty. It is called before the badge's own step, so the oldest callback runs first.
    PlayerCallback previous;
    engine::Ref<PlayerStatUI> owner;
    void (*apply)(PlayerStatUI&, const std::string&);

    void operator()(const std::string& value) const {
        if (previous) previous(value);
        if (auto* badge = owner.Get()) apply(*badge, value);
    }
};

void Link(PlayerCallback& callback, PlayerStatUI* owner, void (*apply)(PlayerStatUI&, const std::string&)) {
    callback = BadgeLink{std::move(callback), engine::Ref<PlayerStatUI>(owner), apply};
}

// Walks from the newest link inward. With badges A, B and C linked in that order, the field holds
// C, then B, then A; taking out B steps to C's previous and puts A there. The walk ends at the
// first function that is not a BadgeLink.
void Unlink(PlayerCallback& callback, const engine::Ref<PlayerStatUI>& owner) {
    PlayerCallback* slot = &callback;
    while (auto* link = slot->target<BadgeLink>()) {
        if (link->owner.Key() == owner.Key()) {
            // Moved to a local first, because assigning to the slot destroys the link that holds
            // previous.
            PlayerCallback previous = std::move(link->previous);
            *slot = std::move(previous);
            return;
        }
        slot = &link->previous;
    }
}

}  // namespace

void PlayerStatUI::Start() {
    auto& player = Player::Instance();
    if (NameText) NameText->SetText(player.playerName());
    Link(player.playerNameIsChanged, this, [](PlayerStatUI& badge, const std::string& name) {
        if (badge.NameText) badge.NameText->SetText(name);
    });
    Link(player.playerAvatarIsChanged, this,
         [](PlayerStatUI& badge, const std::string& avatar) { badge.ShowAvatar(avatar); });
    // Tells OnDestroy that there are links to remove; a badge destroyed before Start leaves the
    // player's callbacks alone.
    listensToPlayer_ = true;
    ShowAvatar(player.avatarPicture());
    std::shared_ptr<Stat> linked;
    // The stat wins when both flags are set, even if it is not found.
    if (haveLinkedStat) {
        if (const auto* found = player.namedStats.Find(SourceName)) linked = *found;
    } else if (haveLinkedResource) {
        if (const auto* found = player.namedResources.Find(SourceName); found && *found) linked = (*found)->AmountStat();
    }
    if (!linked) return;  // name and avatar only
    stat = std::move(linked);
    PopulateWithInfo();
}

void PlayerStatUI::OnDestroy() {
    statListener_.Reset();
    if (!listensToPlayer_) return;
    auto& player = Player::Instance();
    const engine::Ref<PlayerStatUI> self(this);
    Unlink(player.playerNameIsChanged, self);
    Unlink(player.playerAvatarIsChanged, self);
    listensToPlayer_ = false;
}

void PlayerStatUI::PopulateWithInfo() {
    if (stat && LevelText) LevelText->SetText(StatText());
    if (vipLevel) {
        const auto& vip = Player::Instance().currentVipLevel;
        // The counter empties the modifiers of the stat it is given, so it gets a new one made
        // from the level's number. This is a snapshot: a later VIP level shows with the next
        // populate. No VIP level counts as 0.
        vipLevel->PopulateWithCustomStatInfo(std::make_shared<Stat>(vip ? vip->Number : 0, 0, INT_MAX, false));
    }
    engine::Ref<PlayerStatUI> self(this);
    // Every change redraws: undoing a preview raises equal values, and the label must drop the
    // previewed value all the same.
    statListener_.Follow(ChangeEventOf(stat), [self](int before, int after) {
        if (auto* badge = self.Get()) badge->Refresh(before != after);
    });
}

// Only replaces the pointer: the label and the subscription stay as they were until
// PopulateWithInfo runs.
void PlayerStatUI::CreateStat(const std::string& name, int value, int minValue, int maxValue) {
    auto created = std::make_shared<Stat>(false);
    created->name = name;
    created->SetBaseValue(value);
    created->SetMinValue(minValue);
    created->SetMaxValue(maxValue);
    created->AddModifier(Modifier(0, Modifier::PERMANENT));
    stat = std::move(created);
}

// Needs a stat; both callers test for one first. The percentage goes before showMaxValue: 45 of 60
// reads "75%", and "45 / 60" with showMaxValue alone.
std::string PlayerStatUI::StatText() const {
    const int effective = stat->EffectiveValue();
    const int maximum = stat->MaxValue();
    if (showInPercents) return std::to_string(Percent(effective, maximum)) + "%";
    std::string text = std::to_string(effective);
    if (showMaxValue) text += " / " + std::to_string(maximum);
    return text;
}

void PlayerStatUI::Refresh(bool pulse) {
    auto* label = LevelText.Get();
    if (!label || !stat) return;
    label->SetText(StatText());
    const int effective = stat->EffectiveValue();
    const int base = stat->BaseValue();
    auto paint = [&](engine::Color colour) {
        // Remembered on the first paint only: when a preview turns from green to red, the label's
        // present colour is the green, not its own.
        if (!previewColoured_) ownColour_ = label->color;
        previewColoured_ = true;
        label->color = colour;
    };
    if (effective > base && GreenWhenIncreece) {
        paint(engine::Color::green());
    } else if (effective < base && redWhenDecreece) {
        paint(engine::Color::red());
    } else if (previewColoured_) {
        label->color = ownColour_;
        previewColoured_ = false;
    }
    if (!pulse) return;
    auto* place = label->transform();
    auto punch = engine::Tweens::NewSequence();
    // Both scales are absolute, so the label comes to rest at 1 whatever scale the punch began
    // from.
    punch.Append(engine::Tweens::Scale(place, engine::Vector3(1.4f, 1.4f, 1), 0.4f))
        .Append(engine::Tweens::Scale(place, engine::Vector3(1, 1, 1), 0.2f))
        .SetTarget(place);
}

void PlayerStatUI::ShowAvatar(const std::string& graphicPartName) {
    WidgetArt::ShowIcon(Picture.Get(), graphicPartName);
}

PlayerStatUI* PlayerStatUI::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {700, 200});
    // Start reads SourceName and the link flags, so they have to be set between this call and the
    // first show.
    auto* badge = root->AddComponent<PlayerStatUI>();
    badge->Picture = ui::AddImage(ui::Child(root, "Picture", {-250, 0}, {180, 180}), engine::Color::white(), false);
    badge->NameText = ui::AddText(ui::Child(root, "NameText", {90, 45}, {480, 70}), "", 40);
    badge->LevelText = ui::AddText(ui::Child(root, "LevelText", {-250, -70}, {120, 60}), "", 34);
    auto* vip = IndicatingBar::Build(root, "VipLevel", false);
    vip->gameObject()->rectTransform()->SetAnchoredPosition({90, -45});
    badge->vipLevel = vip;
    return badge;
}

}  // namespace Kestrune
