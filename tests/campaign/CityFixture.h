#pragma once
// The city suites' set-up: a logged-in player of a chosen level, a loopback game server that
// answers the hub's requests with what a test gives it (404 for the rest), fake platform services,
// and the real "City" and "Comics" scenes with the core templates.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "campaign/CampaignSubsystem.h"
#include "campaign/CityScene.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "engine/net/HttpPump.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "model/player/Stat.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

namespace city_test {

inline constexpr const char* kService = "/Skarvel/";

using TestResponse = engine::testing::TestResponse;

// Answer bodies.
inline std::string Events(const std::string& list) { return R"({"Success":"true","Events":[)" + list + "]}"; }
inline std::string Event(const std::string& id, const std::string& type, bool active, const std::string& typeRef = "",
                         int toStart = 0, int toEnd = 3600) {
    return R"({"Active":)" + std::string(active ? "true" : "false") + R"(,"Id":")" + id + R"(","Type":")" + type +
           R"(","TypeRef":")" + typeRef + R"(","RemainingTimeToStart":)" + std::to_string(toStart) +
           R"(,"RemainingTimeToEnd":)" + std::to_string(toEnd) + "}";
}
inline std::string Regions(const std::string& list) { return R"({"Success":"true","Regions":[)" + list + "]}"; }


class CityTest : public engine::testing::GameTest<engine::testing::ServerFirst> {
protected:
    static void SetUpTestSuite() {
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterCampaign();
    }

    CityTest() {
        UseServer(server);
        services.Install(engine::services::Services::Current());
        // 2026-12-29 10:00:00 UTC.
        app.wallClock().Set(std::chrono::system_clock::time_point(std::chrono::seconds(1798538400)));
        auto& player = Kestrune::Player::Instance();
        player.isLoggedIn = true;
        player.SessionId = "sess-1";
    }

    void SetLevel(int level) {
        auto& player = Kestrune::Player::Instance();
        if (auto* stat = player.namedStats.Find("LEVEL"); stat && *stat) (*stat)->SetBaseValue(level);
        else player.AddStat("LEVEL", level, 1, 100);
    }

    // The answer of an endpoint as the client writes it ("/api/ShowEvents", "api/ShowArenas").
    void Answer(const std::string& endpoint, const std::string& body) {
        server.On(kService + endpoint, TestResponse::Json(body));
    }
    // Loads "City" and runs until its start requests are answered.
    Kestrune::CityScene* EnterCity() {
        Kestrune::GameController::Instance();
        engine::SceneManager::LoadSceneAsync("City");
        EXPECT_TRUE(app.RunUntil([] { return engine::SceneManager::GetActiveScene() &&
                                             engine::SceneManager::GetActiveScene()->name() == "City"; }));
        Settle();
        return City();
    }
    static Kestrune::CityScene* City() {
        return dynamic_cast<Kestrune::CityScene*>(Kestrune::GameController::Instance().scene());
    }
    void Settle() {
        app.Step();
        app.Step();
        EXPECT_TRUE(app.RunUntilLoopback([] { return engine::net::HttpPump::Current().ActiveCount() == 0; }));
        app.Step();
        EXPECT_TRUE(app.RunUntilLoopback([] { return engine::net::HttpPump::Current().ActiveCount() == 0; }));
        app.Advance(0.5);
    }

    // The endpoints that reached the server, in order, with the service path cut off.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& r : server.Requests())
            out.push_back(r.path.rfind(kService, 0) == 0 ? r.path.substr(std::string(kService).size()) : r.path);
        return out;
    }
    int Count(const std::string& endpoint) const {
        auto sent = Sent();
        return int(std::count(sent.begin(), sent.end(), endpoint));
    }

    engine::testing::UiDriver ui{app};
    engine::services::FakeServices services;
    engine::LogCapture log;
};

}  // namespace city_test
