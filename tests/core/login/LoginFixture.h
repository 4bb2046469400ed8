#pragma once
// The login suites' set-up: a loopback game server, an application on a manual clock with fake
// platform services, the core and account popup templates, and plain "Loading" and "City"
// scenes. The client starts in "Loading", not logged in.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "campaign/CampaignSubsystem.h"
#include "core/controller/BaseScene.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/controller/SceneBuild.h"
#include "core/login/AccountPopups.h"
#include "core/login/Credentials.h"
#include "core/login/LoginHandler.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupOneButton.h"
#include "engine/crypto/Md5.h"
#include "engine/log/Log.h"
#include "engine/net/HttpPump.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "model/config/ClientSettings.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"
#include "tools/sample-server/SampleServer.h"

namespace login_test {

inline constexpr const char* kSalt = "Tq4Wz8Lm2Xc6R";  // 13 characters, like the real one
inline constexpr const char* kLoginPath = "/Skarvel/api/Login";

class TestLoadingScene : public BaseScene {};
class TestCityScene : public BaseScene {};

// Both servers outlive the app: the client lets go of its kept-alive connections first.
struct LoginServers {
    engine::testing::TestGameServer server;
    std::unique_ptr<Kestrune::Tools::SampleServer> sample;  // made by the suites that talk to it
};

class LoginTest : public engine::testing::GameTest<LoginServers> {
protected:
    static void SetUpTestSuite() {
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAccountPopupTemplates();
        Kestrune::RegisterCampaign();  // the tutorial; its "City" gives way to the plain one below
        engine::SceneManager::Register("Loading",
                                       [](engine::Scene&) { Kestrune::SceneBuild::BuildScene<TestLoadingScene>("Loading"); });
        engine::SceneManager::Register("City",
                                       [](engine::Scene&) { Kestrune::SceneBuild::BuildScene<TestCityScene>("City"); });
    }

    LoginTest() {
        UseServer(server);
        Kestrune::ClientSettings::Current().loginSalt = kSalt;
        services.Install(engine::services::Services::Current());
    }

    void SetUp() override {
        Kestrune::GameController::Instance();
        Kestrune::IOManager::Instance();
        engine::SceneManager::LoadSceneAsync("Loading");
        ASSERT_TRUE(app.RunUntil([&] { return SceneIs("Loading") && Kestrune::GameController::Instance().scene(); }));
        app.Step();
    }

    Kestrune::LoginHandler& Handler() { return *Kestrune::IOManager::Instance().LoginHandler(); }
    Kestrune::Player& ThePlayer() { return Kestrune::Player::Instance(); }
    engine::Prefs& Prefs() { return Kestrune::Preferences::Current(); }
    std::string SavedHash() { return Kestrune::Credentials::Current().Get("passHash").value_or("<none>"); }

    static bool SceneIs(const std::string& name) {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active && active->name() == name;
    }

    // Frames until every transfer is done, then a second for popups to open and scenes to load.
    void Settle() {
        app.Step();
        ASSERT_TRUE(app.RunUntilLoopback([] { return engine::net::HttpPump::Current().ActiveCount() == 0; }));
        app.Advance(1.5);
    }

    // The "data" section of every request to that path, parsed.
    std::vector<boost::json::object> Sent(const std::string& path = kLoginPath) const {
        std::vector<boost::json::object> out;
        for (const auto& request : server.Requests()) {
            if (request.path != path) continue;
            const auto* data = request.Section("data");
            if (data) out.push_back(boost::json::parse(data->bytes).as_object());
        }
        return out;
    }
    static std::string Str(const boost::json::object& o, const char* key) {
        const auto* v = o.if_contains(key);
        return v && v->is_string() ? std::string(v->as_string()) : (v && v->is_null() ? "<null>" : "<absent>");
    }

    // The popups of class P on screen (not closing).
    template <class P>
    std::vector<P*> Shown() {
        std::vector<P*> out;
        for (P* p : engine::FindObjectsOfType<P>())
            if (!p->IsClosed()) out.push_back(p);
        return out;
    }
    // Title, message and button of the one alert on screen; empty when there is none.
    std::vector<std::string> AlertTexts() {
        auto alerts = Shown<PopupOneButton>();
        if (alerts.size() != 1) return {};
        PopupOneButton* a = alerts.front();
        return {a->Title ? a->Title->text : "", a->Message ? a->Message->text : "", a->buttonText ? a->buttonText->text : ""};
    }

    // A login answer with an identity block.
    static std::string SuccessAnswer(const std::string& name = "Odin", int id = 42, const std::string& config = "") {
        return R"({"Success":"true","SessionID":"sess-9f3a","PlayerName":")" + name + R"(","Player":{"Name":")" + name +
               R"(","PlayerId":)" + std::to_string(id) + R"(,"Avatar":{"graphicPartName":"avatar_7"})" +
               (config.empty() ? "" : ",\"Config\":" + config) + "}}";
    }
    static std::string ErrorAnswer(const std::string& code) {
        return R"({"Success":"false","error":{"error":")" + code + R"("},"PlayerName":"Hilda"})";
    }

    engine::testing::UiDriver ui{app};
    engine::services::FakeServices services;
    engine::LogCapture log;
};

}  // namespace login_test
