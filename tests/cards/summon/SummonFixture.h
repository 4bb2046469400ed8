/*
 * Builds the server's JSON for summon types and gives the summon tests a common way into the
 * scene. Setup adds a held currency, empties the known summon types and makes the art count as
 * loaded. A test then writes the activity file if it needs one, passes an answer built with
 * TypeJson and ListJson to OpenSummons, and works on the rows of the scene it gets back. The
 * config, the loopback server and the data directory are shared state, so whatever the scene reads
 * on opening has to be in place before OpenSummons.
 */
#pragma once
// The summon and catalogue suites' fixture: the card screens' small game with gems, fake
// services, and a summon scene opened on a loopback server whose answers each test gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>
#include <string>

#include "cards/SummonSlotUI.h"
#include "core/art/GraphicCollection.h"
#include "core/bundles/AssetBundle.h"
#include "core/bundles/BundleFormat.h"
#include "cards/SummoneScene.h"
#include "engine/services/FakeServices.h"
#include "engine/services/Services.h"
#include "tests/cards/screens/CardScreensFixture.h"

namespace summon_test {

using engine::testing::TestResponse;

// One summon type as the server sends it: prices as (item type, amount), rewards as card type ids
// (0: 100 "Money").
inline std::string TypeJson(int id, const std::string& key, std::vector<std::pair<std::string, int>> prices,
                            std::vector<int> rewards = {card_screens_test::kHero}) {
    // The comma goes in only when text is already there, so one entry has none and an empty list
    // gives "[]". A price {"Money", 500} becomes an entry with baseValue and effectiveValue both
    // 500.
    std::string p, r;
    for (const auto& [type, amount] : prices)
        p += (p.empty() ? "" : ",") + std::string(R"({"Type":")") + type + R"(","Amount":{"baseValue":)" +
             std::to_string(amount) + R"(,"effectiveValue":)" + std::to_string(amount) + R"(,"maxValue":2147483647}})";
    for (int card : rewards)
        r += (r.empty() ? "" : ",") +
             (card ? R"({"Type":"Card","CardTypeID":)" + std::to_string(card) + R"(,"Amount":{"baseValue":1}})"
                   : std::string(R"({"Type":"Money","Amount":{"baseValue":100}})"));
    return R"({"Id":)" + std::to_string(id) + R"(,"RecruitmentType":")" + key + R"(","Name":"Summon )" + key +
           R"(","BigDescription":"All about )" + key + R"(","CardCount":2,"MinStars":2,"MaxStars":5,"Prices":[)" + p +
           R"(],"PossibleRewards":[)" + r + "]}";
}

inline std::string ListJson(const std::vector<std::string>& types) {
    std::string list;
    for (const auto& t : types) list += (list.empty() ? "" : ",") + t;
    return R"({"Success":"true","Recruitments":[)" + list + "]}";
}

class SummonTest : public card_screens_test::CardScreenTest {
public:
    void SetUp() override {
        CardScreenTest::SetUp();
        fakes.Install(engine::services::Services::Current());
        // The type is added first because the runtime below is built from the last entry of this
        // list; SetAmount then fills the resource just registered under that name.
        Config().resouceTypes.push_back(card_screens_test::Item("Premium money", Kestrune::ResourceType::CURRENCY));
        ThePlayer().namedResources.AppendUnique(
            "Premium money", std::make_shared<Kestrune::ResourceRuntime>(Config().resouceTypes.back()));
        SetAmount("Premium money", 100);
        Config().summonTypes.clear();
        // The content counts as loaded, so the list is built without a bundle download.
        std::string error;
        // An empty bundle, encoded and decoded in memory, is enough: the list needs a loaded
        // bundle, not pictures.
        auto bundle = Kestrune::AssetBundle::Decode("basepack/icons", Kestrune::BundleFormat::Encode({}), error);
        ASSERT_TRUE(bundle) << error;
        Kestrune::GameController::Instance().graphics()->AllGraphicAssets.push_back(bundle);
    }

    // Call before OpenSummons. The temporary stream closes at the end of its statement, so the
    // file is complete when this returns.
    void WriteActivity(const std::string& json) {
        std::filesystem::create_directories(app.dataDir() / "notifications");
        std::ofstream(app.dataDir() / "notifications" / "summons") << json;
    }

    SummoneScene* OpenSummons(const std::string& answer) {
        // The answer is registered before the scene loads, because opening the scene sends the
        // request. The checks below are EXPECT, since ASSERT cannot be used in a function that
        // returns a value; callers assert on the returned pointer instead.
        server.On("/Skarvel//api/ShowRecruitments", TestResponse::Json(answer));
        Kestrune::GameController::Instance().LoadScene("SummonScene");
        EXPECT_TRUE(app.RunUntil([] { return engine::FindObjectOfType<SummoneScene>() != nullptr; }));
        EXPECT_TRUE(StepUntilIdle());
        app.Advance(1);
        return engine::FindObjectOfType<SummoneScene>();
    }

    // Rows in child order, skipping children without a SummonSlotUI. The scene lists the last type
    // of the answer first, so index 0 is not the first type sent.
    std::vector<SummonSlotUI*> Rows(SummoneScene* scene) {
        std::vector<SummonSlotUI*> rows;
        for (int i = 0; i < scene->SummonsContent->transform()->childCount(); ++i)
            if (auto* row = scene->SummonsContent->transform()->GetChild(i)->GetComponent<SummonSlotUI>())
                rows.push_back(row);
        return rows;
    }

    engine::services::FakeServices fakes;
};

}  // namespace summon_test
