#pragma once
// Shared by the content-bundle suites: bundle files made in the test, a loopback bundle host (and
// a second one for host-failure cases), an application on a manual clock whose settings point at
// the test's own data folder, a plain current scene for the popups.
#include <gtest/gtest.h>

#include "tests/support/PlainScene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/art/GraphicCollection.h"
#include "core/bundles/AssetBundle.h"
#include "core/bundles/AssetBundleCache.h"
#include "core/bundles/BundleFormat.h"
#include "core/bundles/PopupBundlesUpdate.h"
#include "core/controller/BaseScene.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/popups/PopupOneButton.h"
#include "engine/crypto/Md5.h"
#include "engine/net/HttpPump.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"
#include "tools/sample-server/SampleServer.h"

namespace bundle_test {

using Kestrune::BundleFormat::AssetKind;
using Kestrune::BundleFormat::Entry;

inline constexpr const char* kBundleFolder = "/vyr_bundles/2020_bfx/";
inline constexpr const char* kNoConnection = "Cannot connect to server... Please try reconnect.";
// Nothing listens on port 1 of the loopback: a refused connection at once.
inline const std::string kRefusingHost = std::string("http://127.0.0.1:1") + kBundleFolder;

inline Entry Sprite(std::string name) { return {AssetKind::Sprite, std::move(name), "64 64"}; }
inline Entry Material(std::string name) { return {AssetKind::Material, std::move(name), "shader Sprites/Default\n"}; }
inline Entry Model(std::string name) { return {AssetKind::Template, std::move(name), ""}; }

// A bundle file with its name and its version (the MD5 of its bytes).
struct TestBundle {
    std::string name;
    std::string bytes;
    Kestrune::Hash128 hash;
};

inline TestBundle MakeBundle(std::string name, std::vector<Entry> assets) {
    std::string bytes = Kestrune::BundleFormat::Encode(assets);
    auto hash = *Kestrune::Hash128::Parse(engine::crypto::Md5Hex(bytes));
    return {std::move(name), std::move(bytes), hash};
}

inline Kestrune::Hash128 OldHash() { return *Kestrune::Hash128::Parse("0123456789abcdef0123456789abcdef"); }

// The manifest bundle: one "<hash> <name>" line each (a raw line passes unchecked).
inline std::string ManifestFile(const std::vector<std::string>& lines) {
    std::string body;
    for (const auto& line : lines) body += line + "\n";
    return Kestrune::BundleFormat::Encode({{AssetKind::Manifest, "AssetBundleManifest", body}});
}
inline std::string ManifestLine(const TestBundle& b) { return b.hash.ToString() + " " + b.name; }

// Loads a test bundle into the loaded set, as a load would.
inline std::shared_ptr<Kestrune::AssetBundle> LoadInMemory(const TestBundle& b) {
    std::string error;
    auto bundle = Kestrune::AssetBundle::Decode(b.name, b.bytes, error);
    EXPECT_TRUE(bundle) << error;
    Kestrune::AssetBundle::Load(bundle);
    return bundle;
}

using engine::testing::BuildPlainScene;

// The hosts outlive the app: the client lets go of its connections first.
struct BundleHosts {
    engine::testing::TestGameServer server;
    engine::testing::TestGameServer otherHost;
    std::unique_ptr<Kestrune::Tools::SampleServer> sample;  // for the suites that use it
};

class BundleTest : public engine::testing::GameTest<BundleHosts> {
protected:

    void SetUp() override {
        Kestrune::RegisterCoreTemplates();
        engine::SceneManager::Register("TestScene", &BuildPlainScene);
        engine::SceneManager::Register("Loading", &BuildPlainScene);
        Kestrune::Player::Instance().isLoggedIn = true;
        Config().Platform = "Android";
        Config().AssetBundleRemotes = {Host(server)};
        Kestrune::GameController::Instance().LoadScene("TestScene");
        ASSERT_TRUE(
            app.RunUntil([] { return ActiveSceneIs("TestScene") && Kestrune::GameController::Instance().scene(); }));
    }

    static bool ActiveSceneIs(const std::string& name) {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active && active->name() == name;
    }

    Kestrune::GameConfiguration& Config() { return *Kestrune::Player::_gameConfiguration; }
    Kestrune::GraphicCollection& Graphics() { return *Kestrune::GameController::Instance().graphics(); }
    Kestrune::AssetBundleCache& Cache() { return Kestrune::AssetBundleCache::Current(); }

    static std::string Host(const engine::testing::TestGameServer& s) { return s.baseUrl() + kBundleFolder; }
    static std::string PathOf(const std::string& name) { return std::string(kBundleFolder) + "Android/" + name; }

    void ServeManifest(engine::testing::TestGameServer& s, const std::vector<std::string>& lines) {
        engine::testing::TestResponse r;
        r.body = ManifestFile(lines);
        r.contentType = "application/octet-stream";
        s.On(PathOf("Android"), r);
    }
    void ServeManifest(const std::vector<TestBundle>& bundles) {
        std::vector<std::string> lines;
        for (const auto& b : bundles) lines.push_back(ManifestLine(b));
        ServeManifest(server, lines);
    }
    // GET gives the bundle's bytes; HEAD announces `headSize`, or the real size when not given.
    void Serve(engine::testing::TestGameServer& s, const TestBundle& b, std::optional<uint64_t> headSize = {}) {
        std::string bytes = b.bytes;
        uint64_t size = headSize.value_or(bytes.size());
        s.On(PathOf(b.name), [bytes, size](const engine::testing::RecordedRequest& r) {
            engine::testing::TestResponse answer;
            answer.contentType = "application/octet-stream";
            if (r.method == "HEAD")
                answer.contentLength = size;
            else
                answer.body = bytes;
            return answer;
        });
    }
    void Serve(const TestBundle& b, std::optional<uint64_t> headSize = {}) { Serve(server, b, headSize); }
    void Store(const TestBundle& b) { ASSERT_TRUE(Cache().Store(b.name, b.hash, b.bytes)); }

    void StartLoad() {
        Graphics().LoadGameAssets([this](bool ok) {
            ++doneCalls;
            EXPECT_TRUE(ok);
        });
    }

    // Requests of one method to one bundle folder name ("" for any name but the manifest).
    static size_t CountRequests(const engine::testing::TestGameServer& s, const std::string& method,
                                const std::string& name = "") {
        auto all = s.Requests();
        return size_t(std::count_if(all.begin(), all.end(), [&](const auto& r) {
            if (r.method != method) return false;
            return name.empty() ? r.path != PathOf("Android") : r.path == PathOf(name);
        }));
    }

    static PopupBundlesUpdate* BundlesPopup() {
        for (auto* p : engine::FindObjectsOfType<PopupBundlesUpdate>())
            if (!p->IsClosed()) return p;
        return nullptr;
    }
    // The open one-button popup of that template whose message is filled in.
    static PopupOneButton* OpenOneButton(const std::string& templateName) {
        for (auto* p : engine::FindObjectsOfType<PopupOneButton>())
            if (!p->IsClosed() && p->gameObject()->name == templateName && p->Message && !p->Message->text.empty())
                return p;
        return nullptr;
    }

    bool StepUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        return app.RunUntilLoopback(done, maxFrames);
    }
    static size_t ActiveTransfers() { return engine::net::HttpPump::Current().ActiveCount(); }

    engine::testing::UiDriver ui{app};
    int doneCalls = 0;
};

}  // namespace bundle_test
