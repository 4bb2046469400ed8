// The developer scene's login (the saved e-mail login with the hash from the credential store
// only), its exemption from the logged-out redirect, and the demo match display.
#include <gtest/gtest.h>

#include "core/login/Credentials.h"
#include "core/login/PopupLogin.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "legacy/LegacySubsystem.h"
#include "legacy/dev/GameUI.h"
#include "legacy/dev/TestScene.h"
#include "model/config/ClientSettings.h"
#include "model/config/Preferences.h"
#include "tests/cards/screens/CardScreensFixture.h"

namespace {

using engine::testing::TestResponse;

// The saved-login test waits for the second path and then counts requests on the first, so both
// need a canned reply before the scene opens.
constexpr const char* kLogin = "/Skarvel//api/Login";
constexpr const char* kPlayerData = "/Skarvel/ShowPlayerData.do";

// Drives the scene against a scripted server, then judges it by the requests recorded there and by
// whether the login popup is open. Nothing inside the scene is inspected, so its login steps can
// be rearranged as long as the requests and the popup stay the same.
class DeveloperSceneTest : public card_screens_test::CardScreenTest {
protected:
    void SetUp() override {
        card_screens_test::CardScreenTest::SetUp();
        Kestrune::RegisterLegacy();
        Kestrune::RegisterPopupLoginTemplate();
        server.On(kLogin, TestResponse::Json(R"({"Success":"true"})"));
        server.On(kPlayerData, TestResponse::Json(R"({"Success":"true"})"));
    }
    // Returns once the current scene really is a TestScene, since loading takes some steps of the
    // app. A failed ASSERT in a helper leaves the helper but not the test that called it.
    void OpenScene() {
        Kestrune::GameController::Instance().LoadScene<BaseScene>(Kestrune::TestScene::kSceneName, engine::LoadSceneMode::Single);
        ASSERT_TRUE(app.RunUntil([] { return dynamic_cast<Kestrune::TestScene*>(Kestrune::GameController::Instance().scene()); }));
    }
    static bool LoginPopupOpen() { return OpenPopup("PopupLogin") != nullptr; }
};

TEST_F(DeveloperSceneTest, ASavedLoginSendsTheHashFromTheCredentialStore) {
    auto& prefs = Kestrune::Preferences::Current();
    prefs.SetString("email", "dev@example.com");
    prefs.SetString("playerID", "77");
    // The hash goes to the credential store while the email and player id go to the preferences;
    // the login needs all three from exactly these places.
    Kestrune::Credentials::Current().Set("passHash", "0123456789abcdef0123456789abcdef");
    OpenScene();
    // The player data request is the later of the two, so once it has been seen the login request
    // can be counted without a further wait.
    ASSERT_TRUE(app.RunUntilLoopback([&] { return !Sent(kPlayerData).empty(); }));
    const auto login = Sent(kLogin);
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].at("email").as_string(), "dev@example.com");
    EXPECT_EQ(login[0].at("passHash").as_string(), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(LoginPopupOpen());
}

TEST_F(DeveloperSceneTest, AHashInThePlainPreferencesIsNotALogin) {
    struct Case {
        const char* why;
        bool email, playerId, stored, inPrefs;
    };
    // Each row lacks something different. The first has the email and id but keeps its hash in the
    // preferences, the second has a stored hash but its id under another key, and the third has no
    // email and no hash at all.
    const Case cases[] = {{"hash only in the preferences", true, true, false, true},
                          {"the live game's player id key", true, false, true, false},
                          {"nothing saved", false, false, false, false}};
    for (const Case& c : cases) {
        auto& prefs = Kestrune::Preferences::Current();
        prefs.DeleteAll();
        // DeleteAll is called on the preferences and the hash lives in another store, so it is
        // deleted separately; otherwise it could carry over from one case to the next.
        Kestrune::Credentials::Current().Delete("passHash");
        if (c.email) prefs.SetString("email", "dev@example.com");
        // The two keys differ in the case of one letter and in type: "playerID" is a string and
        // "playerId" an integer. The integer one must not count as a saved login.
        if (c.playerId) prefs.SetString("playerID", "77");
        else prefs.SetInt("playerId", 77);
        if (c.stored) Kestrune::Credentials::Current().Set("passHash", "0123456789abcdef0123456789abcdef");
        if (c.inPrefs) prefs.SetString("passHash", "0123456789abcdef0123456789abcdef");
        OpenScene();
        EXPECT_TRUE(app.RunUntil(LoginPopupOpen)) << c.why;
        EXPECT_TRUE(Sent(kLogin).empty()) << c.why;
        // Leaving for another scene matters for the next round: OpenScene waits for a TestScene to
        // be current, and the old one would satisfy that wait at once.
        Kestrune::GameController::Instance().LoadScene<BaseScene>("City", engine::LoadSceneMode::Single);
        ASSERT_TRUE(app.RunUntil([] { return !dynamic_cast<Kestrune::TestScene*>(Kestrune::GameController::Instance().scene()); }));
    }
}

TEST_F(DeveloperSceneTest, LoggedOutTheDeveloperSceneStaysOnlyOnADeveloperBuild) {
    // Gives the redirect a scene to land on, so the test can recognise it by name.
    engine::SceneManager::Register("Loading", &engine::testing::BuildPlainScene);
    for (bool developer : {false, true}) {
        Kestrune::ClientSettings::Current().developerScenes = developer;
        Kestrune::GameController::Instance().LoadScene<BaseScene>("City", engine::LoadSceneMode::Single);
        ASSERT_TRUE(app.RunUntil([] { return engine::SceneManager::GetActiveScene()->name() == "City"; }));
        // Logged out only after City is active, so that the load of the developer scene is the one
        // that meets the logged-out state.
        ThePlayer().isLoggedIn = false;
        Kestrune::GameController::Instance().LoadScene<BaseScene>(Kestrune::TestScene::kSceneName, engine::LoadSceneMode::Single);
        // A fixed number of steps, because on a developer build nothing is expected to happen and
        // there is no event to wait for.
        for (int i = 0; i < 30; ++i) app.Step();
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), developer ? "TestScene" : "Loading") << developer;
        // Logged in again so the next round can reach City without being redirected.
        ThePlayer().isLoggedIn = true;
    }
}

TEST_F(DeveloperSceneTest, MatchDisplayCountsDownAndShowsMana) {
    auto* go = engine::GameObject::Create("GameUI");
    auto* display = go->AddComponent<Kestrune::GameUI>();
    display->endTurnTimeText = engine::GameObject::CreateUI("Time", go->transform())->AddComponent<engine::Text>();
    display->opponentManaText = engine::GameObject::CreateUI("Mana", go->transform())->AddComponent<engine::Text>();
    display->SetOpponentMana(7);
    EXPECT_EQ(display->opponentManaText->text, "7/10");
    display->StartTurnCountdown(3);
    // The starting number is taken before any time passes, so it must be written by
    // StartTurnCountdown itself.
    std::vector<std::string> shown{display->endTurnTimeText->text};
    // Half a second of offset puts each sample in the middle of a second. The texts are read at
    // 1.5, 2.5 and 3.5 seconds and give 2, 1 and 0, with no dependence on which side of a tick a
    // step falls.
    app.Advance(0.5);
    for (int s = 0; s < 3; ++s) {
        app.Advance(1.0);
        shown.push_back(display->endTurnTimeText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
}

}  // namespace
