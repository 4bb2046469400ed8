// The player's stats, timers and VIP level as "api/GetPlayer" answers refresh them.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "model/config/Preferences.h"
#include "tests/model/player/PlayerTestSupport.h"

namespace {

using player_test::List;
using player_test::Stat;
using Calls = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Sends "Stats" blocks through refresh answers and checks what the player's stats, timers, VIP
// level and saved preference hold afterwards. RefreshStats wraps the given records in one JSON
// block and hands it to Refresh, and each call is asserted before the test looks at the player. In
// the stat and timer tests a first refresh creates the objects, listeners are added next, and a
// second refresh shows what an update reports. The pointers taken in between therefore have to
// stay the live objects.
class StatsAndTimersTest : public player_test::PlayerTest {
protected:
    bool RefreshStats(const std::vector<std::string>& stats) { return Refresh(R"({"Stats":)" + List(stats) + "}"); }
};

TEST_F(StatsAndTimersTest, RefreshedStatsTellTheirListenersOnceMoreThroughTheZeroModifier) {
    ASSERT_TRUE(RefreshStats({Stat("LEVEL", 7, 1, 100), Stat("ENDURANCE", 38, 0, 50)}));
    auto level = PlayerStat("LEVEL");
    auto endurance = PlayerStat("ENDURANCE");
    ASSERT_TRUE(level && endurance);
    EXPECT_EQ(level->MinValue(), 1);
    EXPECT_EQ(level->MaxValue(), 100);
    EXPECT_TRUE(level->modifiers.empty());  // a stat the player did not hold is added as sent
    Calls levelCalls, enduranceCalls;
    level->onValueChanged.AddListener([&](int a, int b) { levelCalls.emplace_back(a, b); });
    endurance->onValueChanged.AddListener([&](int a, int b) { enduranceCalls.emplace_back(a, b); });

    ASSERT_TRUE(RefreshStats({Stat("LEVEL", 7, 1, 100), Stat("ENDURANCE", 40, 0, 60)}));

    EXPECT_EQ(PlayerStat("LEVEL"), level);  // the same objects, so views stay subscribed
    // Base and range are sent unchanged and report nothing, so the one call comes from the zero
    // modifier, with the effective value 7 on both sides.
    EXPECT_EQ(levelCalls, (Calls{{7, 7}}));
    // Base, then maximum, then the zero modifier with the effective value.
    EXPECT_EQ(enduranceCalls, (Calls{{38, 40}, {50, 60}, {40, 40}}));
    EXPECT_EQ(endurance->EffectiveValue(), 40);
    EXPECT_EQ(endurance->modifiers.size(), 1u);
}

TEST_F(StatsAndTimersTest, RepeatedRefreshesKeepOneZeroModifierAndStillTellTheListeners) {
    ASSERT_TRUE(RefreshStats({Stat("GOLD", 5, 0, 100)}));
    auto gold = PlayerStat("GOLD");
    ASSERT_TRUE(gold);
    gold->AddModifier(Kestrune::Modifier(3, Kestrune::Modifier::PERMANENT));  // a preview on top
    Calls calls;
    gold->onValueChanged.AddListener([&](int a, int b) { calls.emplace_back(a, b); });

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(RefreshStats({Stat("GOLD", 5, 0, 100)}));

    // The base 5 and the permanent modifier 3 make 8. Each of the three refreshes reports that
    // effective value once, as old and new alike, and leaves the preview in place.
    EXPECT_EQ(calls, (Calls{{8, 8}, {8, 8}, {8, 8}}));
    ASSERT_EQ(gold->modifiers.size(), 2u) << "the preview and one zero modifier";
    // The zero modifier sits behind the preview. Three refreshes leave one of it, not three, so
    // the list does not grow with every answer.
    EXPECT_EQ(gold->modifiers.back().value, 0);
}

TEST_F(StatsAndTimersTest, TimerStatsKeepOnePlayerTimerEachThatTheControllerTicks) {
    ASSERT_TRUE(RefreshStats({Stat("ENDURANCE_RECOVERY_TIME", 120, 0, 300), Stat("LEVEL", 3, 1, 100),
                              Stat("BLESSED_TIME", 30, 0, 86400)}));
    auto& timers = ThePlayer().Timers;
    // LEVEL is sent between the two time stats but gets no timer, so two timers stand in the order
    // sent.
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_EQ(timers[0]->ID, "ENDURANCE_RECOVERY_TIME");
    EXPECT_EQ(timers[1]->ID, "BLESSED_TIME");
    EXPECT_EQ(timers[1]->TimeRemain(), 30);
    auto recovery = timers[0];
    Calls calls;
    recovery->onValueChanged->AddListener([&](std::int64_t a, std::int64_t b) { calls.emplace_back(a, b); });

    // A little over one second lets a single tick through, 120 to 119. The refresh then sets the
    // same timer from 119 to 90, and the listener added before still hears it.
    app.Advance(1.1);
    ASSERT_TRUE(RefreshStats({Stat("ENDURANCE_RECOVERY_TIME", 90, 0, 300)}));

    ASSERT_EQ(timers.size(), 2u);
    EXPECT_EQ(timers[0], recovery);
    EXPECT_EQ(calls, (Calls{{120, 119}, {119, 90}}));
    ASSERT_TRUE(PlayerStat("ENDURANCE_RECOVERY_TIME"));  // the stat itself is kept too
    EXPECT_EQ(PlayerStat("ENDURANCE_RECOVERY_TIME")->BaseValue(), 90);
}

TEST_F(StatsAndTimersTest, VipLevelThatDoesNotOpenTheBerserkArenaSwitchesItsModeOff) {
    LoadStaticData();  // VIP 1 to 3 do not open the berserk arena, 4 and 5 do
    struct Case {
        int vip;
        int expectedMode;  // 7: the preference is left as it was
        int expectedLevel;  // 0: no VIP level record
    };
    for (const Case& c : {Case{3, -1, 3}, Case{4, 7, 4}, Case{9, -1, 0}}) {
        SCOPED_TRACE("VIP " + std::to_string(c.vip));
        // Set again for each case, so a -1 read below was written by this case's refresh and not
        // by the one before.
        Kestrune::Preferences::Current().SetInt("BerserkArenaMode", 7);
        ASSERT_TRUE(RefreshStats({Stat("VIP", c.vip, 0, 5)}));
        EXPECT_EQ(Kestrune::Preferences::Current().GetInt("BerserkArenaMode"), c.expectedMode);
        const auto& current = ThePlayer().currentVipLevel;
        // VIP 9 has no level record: the record of the case before, VIP 4, is gone, and the mode
        // is switched off as for a level that does not open the arena.
        EXPECT_EQ(current ? current->Number : 0, c.expectedLevel);
    }
}

}  // namespace
