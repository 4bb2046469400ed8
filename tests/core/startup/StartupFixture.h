#pragma once
// The start-up suites' set-up: a loopback game server that serves the sample static data, a
// bundle folder, "api/PreLogin" and "api/Login"; an application on a manual clock with fake
// platform services; the real "Loading" and "City" scenes with the core and account templates.
// A test stores what a previous run would have left, then calls Boot().
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "campaign/CityScene.h"
#include "core/bundles/BundleFormat.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/login/AccountPopups.h"
#include "core/login/Credentials.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupOneButton.h"
#include "core/startup/LoadingScene.h"
#include "engine/crypto/Md5.h"
#include "engine/log/Log.h"
#include "engine/net/HttpPump.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "model/config/ClientSettings.h"
#include "model/config/GameConfiguration.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"
#include "tools/sample-server/SampleServer.h"

namespace startup_test {

inline constexpr const char* kService = "/Skarvel/";
inline constexpr const char* kBundles = "/vyr_bundles/2020_bfx/Android/";
inline constexpr const char* kLoginSalt = "Tq4Wz8Lm2Xc6R";

class StartupTest : public engine::testing::GameTest<engine::testing::ServerFirst> {
protected:
    static void SetUpTestSuite() {
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAccountPopupTemplates();
        Kestrune::LoadingScene::RegisterScene();
        Kestrune::CityScene::RegisterScene();
    }

    StartupTest() {
        UseServer(server);
        auto& settings = Kestrune::ClientSettings::Current();
        settings.bundleHosts = {server.baseUrl()};
        settings.loginSalt = kLoginSalt;
        services.device->systemLanguage = "English";
        services.Install(engine::services::Services::Current());
        ServeStaticData();
        ServeManifest({});
        server.On(std::string(kService) + "api/Login", TestResponse::Json(LoginAnswer("Odin")));
    }

    using TestResponse = engine::testing::TestResponse;

    // Starts the client the way the app does.
    void Boot() {
        Kestrune::GameController::Instance();
        engine::SceneManager::LoadSceneAsync("Loading");
    }

    // The nine tables from the sample data folder.
    void ServeStaticData() {
        for (const char* name : {"MakeBundles.do", "MakeCardTypes.do", "MakeTeams.do", "MakeItemTypes.do",
                                 "MakePurchases.do", "MakeAchievements.do", "MakeExpLevels.do", "MakeVips.do",
                                 "MakePromos.do"})
            server.On(std::string(kService) + name, TestResponse::Json(ReadSample(std::string("static/") + name + ".json")));
    }
    static std::string ReadSample(const std::string& relative) {
        std::ifstream in(Kestrune::Tools::DefaultSampleDataDir() / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A manifest listing the given bundles (name, bytes), each served for GET and HEAD.
    void ServeManifest(const std::vector<std::pair<std::string, std::string>>& bundles) {
        std::string lines;
        for (const auto& [name, bytes] : bundles) {
            lines += engine::crypto::Md5Hex(bytes) + " " + name + "\n";
            server.On(kBundles + name, [bytes = bytes](const engine::testing::RecordedRequest& r) {
                TestResponse answer;
                answer.contentType = "application/octet-stream";
                if (r.method == "HEAD") answer.contentLength = bytes.size();
                else answer.body = bytes;
                return answer;
            });
        }
        TestResponse manifest;
        manifest.contentType = "application/octet-stream";
        manifest.body = Kestrune::BundleFormat::Encode(
            {{Kestrune::BundleFormat::AssetKind::Manifest, "AssetBundleManifest", lines}});
        server.On(std::string(kBundles) + "Android", manifest);
    }
    void ServePreLogin(bool hasAccount, bool hasCharacter, const std::string& localization = "") {
        boost::json::object body{{"HasAccount", hasAccount}, {"HasCharacter", hasCharacter}, {"Localization", localization}};
        server.On(std::string(kService) + "api/PreLogin", TestResponse::Json(boost::json::serialize(body)));
    }
    static std::string LoginAnswer(const std::string& name) {
        return R"({"Success":"true","SessionID":"sess-77","PlayerName":")" + name + R"(","Player":{"Name":")" + name +
               R"(","PlayerId":42}})";
    }

    // Steps (letting loopback transfers finish) until done() holds. The budget is generous: on a
    // loaded machine the loopback exchanges of a whole start take a while.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        return app.RunUntilLoopback(done, maxFrames);
    }
    // Frames until every transfer is done, then a few seconds for popups and scene loads.
    void Settle() {
        app.Step();
        ASSERT_TRUE(app.RunUntilLoopback([] { return engine::net::HttpPump::Current().ActiveCount() == 0; }));
        app.Advance(2);
    }

    static bool InScene(const std::string& name) {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active && active->name() == name && Kestrune::GameController::Instance().scene();
    }
    // The popup on screen (not closing) built from that template; null when there is none.
    template <class P = Popup>
    static P* Shown(const std::string& templateName) {
        for (P* p : engine::FindObjectsOfType<P>())
            if (!p->IsClosed() && p->gameObject()->name == templateName) return p;
        return nullptr;
    }

    // What reached the server, in order, as "METHOD path" with the service and bundle folders cut
    // off; the nine static downloads, which run in parallel, as one entry "static" per download.
    // Start-up ends in "City": the hub's own refreshes there are left out.
    std::vector<std::string> RequestLog() const {
        static const std::vector<std::string> kCity = {"/api/GetPlayer", "/api/ShowEvents", "/api/ShowRegions",
                                                       "api/ShowArenas", "api/ShowRecruitments",
                                                       "/api/TripShowRegions"};
        std::vector<std::string> out;
        for (const auto& r : server.Requests()) {
            std::string path = r.path;
            if (path.rfind(kService, 0) == 0) path = path.substr(std::string(kService).size());
            if (std::find(kCity.begin(), kCity.end(), path) != kCity.end()) continue;
            if (path.rfind(kBundles, 0) == 0) path = "bundle " + path.substr(std::string(kBundles).size());
            if (path.rfind("Make", 0) == 0) path = "static";
            out.push_back(r.method == "GET" || r.method == "POST" ? path : r.method + " " + path);
        }
        return out;
    }
    static std::vector<std::string> Nine(std::vector<std::string> then) {
        std::vector<std::string> out(9, "static");
        out.insert(out.end(), then.begin(), then.end());
        return out;
    }
    // The "data" sections of every request to that service path, parsed.
    std::vector<boost::json::object> Sent(const std::string& endpoint) const {
        std::vector<boost::json::object> out;
        for (const auto& r : server.Requests())
            if (r.path == kService + endpoint)
                if (const auto* data = r.Section("data")) out.push_back(boost::json::parse(data->bytes).as_object());
        return out;
    }
    static std::string Str(const boost::json::object& o, const char* key) {
        const auto* v = o.if_contains(key);
        if (!v) return "<absent>";
        if (v->is_null()) return "<null>";
        return v->is_string() ? std::string(v->as_string()) : boost::json::serialize(*v);
    }

    engine::Prefs& Prefs() { return Kestrune::Preferences::Current(); }
    Kestrune::GameConfiguration& Config() { return *Kestrune::Player::_gameConfiguration; }

    engine::testing::UiDriver ui{app};
    engine::services::FakeServices services;
    engine::LogCapture log;
};

}  // namespace startup_test
