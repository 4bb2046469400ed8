// Texts the trip screens compute: location progress, the board's bundle list and the ship list's
// countdown and numbers.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "model/campaign/Location.h"
#include "tests/support/TestApp.h"
#include "trip/JourneyEntry.h"
#include "trip/ShipList.h"
#include "trip/TripRegion.h"

// The percentage is rounded up: 1 of 3 is 33.3 and reads 34, 2 of 3 is 66.7 and reads 67. It is
// not capped, so 12 of 10 gives 120. A total of zero or less gives 100 whatever the steps are,
// which also avoids the division.
TEST(TripTextsTest, ProgressIsTheWholeCeilingAndABoardWithoutCellsIsFinished) {
    struct Case {
        int steps, total, percent;
    } cases[] = {{0, 10, 0}, {3, 10, 30}, {1, 3, 34}, {2, 3, 67}, {10, 10, 100}, {12, 10, 120}, {5, 0, 100}, {0, -1, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(TripProgressPercent(c.steps, c.total), c.percent) << c.steps << "/" << c.total;
}

TEST(TripTextsTest, TheBoardsBundlesComeOnceEachAndUnsafeNamesAreLeftOut) {
    engine::testing::TestApp app;
    Kestrune::TripLocation record;
    Kestrune::TripCell box;
    box.Type = Kestrune::TripCellType::BOX;
    box.Box = Kestrune::BoxData{};
    box.Box->GraphicPartName = "box_iron_1";
    Kestrune::TripCell boss;
    boss.Type = Kestrune::TripCellType::BOSS;
    boss.Boss = Kestrune::BossData{};
    boss.Boss->GraphicPartName = "troll";
    // A copy, so the name set below leaves the first box as it was.
    Kestrune::TripCell evil = box;
    evil.Box->GraphicPartName = "../../secrets";
    // The map and hero bundles come first, then the cells' bundles in order of first appearance.
    // The repeated box adds nothing, and the name with a path in it is dropped.
    record.Cells = {box, boss, box, evil};
    Kestrune::Location location(record);
    location.RegionGraphicPartName = "winterworld";
    EXPECT_EQ(JourneyEntry::BundlesOf(location),
              (std::vector<std::string>{"trip/maps/winterworld", "trip/heroes/hero", "trip/boxes/box_iron_1",
                                        "bosses/troll"}));
}

// 3903 is 1 * 3600 + 5 * 60 + 3. Parts are not padded with zeros, and negative time reads as zero.
TEST(TripTextsTest, TheShipCountdownReadsHoursMinutesSecondsAndStopsAtZero) {
    EXPECT_EQ(BackTimer::Format(3903), "1h.5m.3s.");
    EXPECT_EQ(BackTimer::Format(59), "0h.0m.59s.");
    EXPECT_EQ(BackTimer::Format(-4), "0h.0m.0s.");
    engine::testing::TestApp app;
    auto* timer = engine::GameObject::Create("Ship")->AddComponent<BackTimer>();
    // Starting the timer takes off the first second at once, so 3 already reads 2.
    timer->RunTimer(3);
    EXPECT_FLOAT_EQ(timer->timeRemainig, 2);
    // The extra hundredth carries the clock safely past the one-second tick.
    app.Advance(1.01);
    EXPECT_FLOAT_EQ(timer->timeRemainig, 1);
    app.Advance(1.0);
    EXPECT_FLOAT_EQ(timer->timeRemainig, 0);
    // Running on after the end must not push the value below zero.
    app.Advance(3.0);
    EXPECT_FLOAT_EQ(timer->timeRemainig, 0);
}

// Text that does not start with a number, or is empty, gives 0. A fraction is cut off, not
// rounded: "3903.5" gives 3903.
TEST(TripTextsTest, ShipNumbersDefaultToZero) {
    struct Case {
        const char* text;
        long long value;
    } cases[] = {{"30", 30}, {"0", 0}, {"-5", -5}, {"", 0}, {"soon", 0}, {"3903.5", 3903}};
    for (const auto& c : cases) EXPECT_EQ(ShipNumber(c.text), c.value) << c.text;
}
