#pragma once
// The worlds suites' set-up: the city fixture's logged-in player and loopback server, the player's
// regions built from a JSON list, and the real "WorldsScene" loaded and started.
#include <string>
#include <vector>

#include "campaign/worlds/LocationDetails.h"
#include "campaign/worlds/WorldsMap.h"
#include "campaign/worlds/WorldsScene.h"
#include "engine/json/Reader.h"
#include "model/campaign/Region.h"
#include "records/CampaignRecords.h"
#include "tests/campaign/CityFixture.h"

namespace worlds_test {

using city_test::TestResponse;

// A location record; `steps` of `total` searched.
inline std::string Loc(int id, bool available, int steps = 0, int total = 10, const std::string& extra = "") {
    return R"({"ID":)" + std::to_string(id) + R"(,"Name":{"EN":"Loc )" + std::to_string(id) + R"("},"Available":)" +
           (available ? "true" : "false") + R"(,"PlayerSteps":)" + std::to_string(steps) + R"(,"StepCount":)" +
           std::to_string(total) + R"(,"StepCost":2)" + extra + "}";
}
inline std::string Reg(int id, const std::string& locations, const std::string& extra = "", bool available = true) {
    return R"({"ID":)" + std::to_string(id) + R"(,"Name":{"EN":"Region )" + std::to_string(id) + R"("},"Available":)" +
           (available ? "true" : "false") + R"(,"Locations":[)" + locations + "]" + extra + "}";
}

class WorldsTest : public city_test::CityTest {
protected:
    static void SetRegions(const std::string& list) {
        auto records = engine::json::Read<std::vector<Kestrune::RegionData>>("[" + list + "]");
        ASSERT_TRUE(records);
        Kestrune::Player::Instance().UpdateAvailableRegions(*records);
    }
    // Loads "WorldsScene" and steps until it has started.
    Kestrune::WorldsScene* EnterWorlds() {
        // From the worlds scene itself the old one stays current until the new one is loaded.
        engine::Ref<BaseScene> before(Kestrune::GameController::Instance().scene());
        Kestrune::GameController::Instance().LoadScene<BaseScene>(Kestrune::WorldsScene::kSceneName);
        EXPECT_TRUE(app.RunUntil([&before] { return Worlds() != nullptr && (!before || Worlds() != before.Get()); }));
        app.Step();
        app.Step();
        return Worlds();
    }
    static Kestrune::WorldsScene* Worlds() {
        return dynamic_cast<Kestrune::WorldsScene*>(Kestrune::GameController::Instance().scene());
    }
    static std::shared_ptr<Kestrune::Region> Region(int id) { return Kestrune::WorldsScene::PlayerRegion(id); }
    // Shows the region and lets the frame's destroys and layout run.
    void Show(int regionId) {
        Worlds()->GoToWorldInfo(Region(regionId));
        app.Step();
        app.Step();
    }
    // The live location rows of the shown region map, in hierarchy order.
    static std::vector<Kestrune::LocationUI*> Rows() {
        std::vector<Kestrune::LocationUI*> out;
        if (auto* map = Worlds()->WorldMap.Get())
            for (auto* row : map->gameObject()->GetComponentsInChildren<Kestrune::LocationUI>()) out.push_back(row);
        return out;
    }
    // The "data" part of the last request.
    std::string LastData() const {
        const auto requests = server.Requests();  // a copy: the section points into it
        const auto* data = requests.empty() ? nullptr : requests.back().Section("data");
        return data ? data->bytes : std::string();
    }
    ::LocationDetails& Panel() { return *Worlds()->locationDetails; }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

}  // namespace worlds_test
