// The player badge: name, avatar, linked stat and VIP level, and the listeners it takes away.
#include <climits>
#include <memory>
#include <string>

#include "tests/widgets/values/ValuesFixture.h"
#include "widgets/PlayerStatUI.h"

namespace values_test {
namespace {

using Kestrune::PlayerStatUI;
using Kestrune::Stat;

// Puts player badges on screen and changes the shared Player and its stats underneath them. Badge
// configures a badge and runs one step, after which name and level changes must show at once,
// without another step. The player outlives each badge, so the last test also checks that
// destroyed badges leave its callback working and are no longer reached.
class PlayerStatUITest : public ValuesTest {
protected:
    Kestrune::Player& ThePlayer() { return Kestrune::Player::Instance(); }
    PlayerStatUI* Badge(bool linkLevel) {
        auto* badge = Make<PlayerStatUI>("Widgets/PlayerStatUI");
        badge->haveLinkedStat = linkLevel;
        // Set even when the link flag is off; in that case the level text has to stay empty.
        badge->SourceName = "LEVEL";
        badge->GreenWhenIncreece = true;
        app.Step();  // first shown
        return badge;
    }
};

TEST_F(PlayerStatUITest, BadgeShowsAndFollowsTheNameTheLinkedStatAndTheVipLevel) {
    auto level = std::make_shared<Stat>(7, 1, 100, false);
    // The stat is registered under the badge's SourceName before the badge exists, so it can be
    // found when the badge is first shown.
    ThePlayer().namedStats.Set("LEVEL", level);
    ThePlayer().SetPlayerName("Ardent");
    ThePlayer().currentVipLevel = Kestrune::VipLevelStatic{.Number = 3};
    auto* badge = Badge(true);
    EXPECT_EQ(badge->NameText->text, "Ardent");
    EXPECT_EQ(badge->LevelText->text, "7");
    EXPECT_EQ(badge->vipLevel->ProgressText->text, "3");

    ThePlayer().SetPlayerName("Brisk");
    EXPECT_EQ(badge->NameText->text, "Brisk");
    // A preview of 2 on a base of 7 reads 9, and green because Badge turned on the flag for raised
    // values.
    level->AddModifier(Kestrune::Modifier(2, 0));
    EXPECT_EQ(badge->LevelText->text, "9");
    EXPECT_EQ(badge->LevelText->color, engine::Color::green());
}

TEST_F(PlayerStatUITest, UndonePreviewShowsTheStatsOwnValueAndColourAgain) {
    auto level = std::make_shared<Stat>(7, 1, 100, false);
    ThePlayer().namedStats.Set("LEVEL", level);
    auto* badge = Badge(true);
    badge->redWhenDecreece = true;
    // Taken before any preview, as the colour both rounds must return to.
    const engine::Color own = badge->LevelText->color;
    // The first round shows 9 and the second 4, so both the raised and the lowered colour have to
    // be undone.
    for (int preview : {2, -3}) {
        SCOPED_TRACE(preview);
        level->AddModifier(Kestrune::Modifier(preview, 0));
        EXPECT_EQ(badge->LevelText->text, std::to_string(7 + preview));
        EXPECT_NE(badge->LevelText->color, own);
        // How a preview is undone: its modifiers go, and the stat tells its listeners with equal values.
        level->modifiers.clear();
        // 7 plus a modifier of zero is still 7, so the second round also starts from the stat's
        // own value.
        level->AddZeroModifier();
        EXPECT_EQ(badge->LevelText->text, "7");
        EXPECT_EQ(badge->LevelText->color, own);
    }
}

TEST_F(PlayerStatUITest, BadgesGoneInAnyOrderLeaveThePlayersOwnCallbackAlone) {
    int reported = 0;
    // The player has a single slot for this callback, and the badges must follow the name without
    // taking it over. The lambda refers to a local variable, so the name must not change after the
    // test body ends.
    ThePlayer().playerNameIsChanged = [&](const std::string&) { ++reported; };
    auto* first = Badge(false);
    auto* second = Badge(false);
    EXPECT_EQ(first->LevelText->text, "");  // name and avatar only
    // The older badge goes first. Had each badge saved and restored the callback, this order would
    // put back the wrong one.
    engine::Object::Destroy(first->gameObject());
    app.Step();
    ThePlayer().SetPlayerName("Cinder");
    // One report for one change, however many badges are listening.
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(second->NameText->text, "Cinder");
    engine::Object::Destroy(second->gameObject());
    app.Step();
    ThePlayer().SetPlayerName("Dusk");
    EXPECT_EQ(reported, 2);
    ThePlayer().SetAvatarPicture("avatar_2");  // must reach no destroyed badge
}

}  // namespace
}  // namespace values_test
