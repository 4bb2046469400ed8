// The settings popup as a player uses it: the stored settings it shows and saves, the account
// panel's two forms, the avatar grid with its one select action, the paid rename that stays
// closable after a refusal, and leaving the account (log-out and switch) with the session ended.
#include "core/hooks/ChatHooks.h"
#include "core/login/PopupPlayerName.h"
#include "core/popups/PopupSelectFromGrid.h"
#include "core/popups/PopupSettings.h"
#include "engine/media/AudioSource.h"
#include "model/config/GameConfiguration.h"
#include "model/player/ResourceRuntime.h"
#include "tests/core/login/LoginFixture.h"
#include "widgets/UI_ResourceIcon.h"
#include "widgets/WidgetsSubsystem.h"

namespace login_test {
namespace {

using engine::testing::TestResponse;

// Drives the settings popup through clicks and slider changes, and checks the result in the
// preferences, the player, the credentials and the requests the loopback server received. Stored
// values are written before the popup is opened, because the checks read what it shows on opening.
// The avatar and rename tests first install a server answer, click, then let the request finish
// before they look at the outcome. The log-out and account switch tests start from a saved login
// with a live session and check that both are gone.
constexpr const char* kAvatarsPath = "/Skarvel//api/ShowPlayerAvatars";
constexpr const char* kChangeAvatarPath = "/Skarvel//api/ChangePlayerAvatar";
constexpr const char* kRenamePath = "/Skarvel//api/ChangePlayerName";

// Two open avatars and one locked: avatar_3 asks for level 60 and is marked as not available. The
// tests click the tiles by these graphicPartName values.
const char* kThreeAvatars = R"({"Success":"true","Avatars":[
    {"available":true,"graphicPartName":"avatar_1","level":1},
    {"available":true,"graphicPartName":"avatar_2","level":5},
    {"available":false,"graphicPartName":"avatar_3","level":60}]})";

// Adds the widget and settings templates to the login fixture, along with helpers that open the
// settings popup and go on from there to the avatar grid.
class PopupSettingsTest : public LoginTest {
protected:
    // A static suite set-up hides the base class's one and is not chained by the test framework,
    // so the login set-up has to be called by name.
    static void SetUpTestSuite() {
        LoginTest::SetUpTestSuite();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterSettingsTemplates();
    }
    // The hook outlives a single test, while the log-out test installs a lambda that holds a
    // reference to its local counter. Without the reset a later chat close would write to a
    // variable that is gone.
    void TearDown() override { Kestrune::ChatHooks::CloseChat.Reset(); }

    // The callback fills a local that is read after one second of app time. If the popup did not
    // open, the test is marked as failed but goes on, and the caller gets null.
    PopupSettings* OpenSettings() {
        PopupSettings* opened = nullptr;
        Kestrune::GameController::Instance().scene()->OpenPopup<PopupSettings>("PopupSettings",
                                                                               [&](PopupSettings* p) { opened = p; });
        app.Advance(1);
        EXPECT_NE(opened, nullptr);
        return opened;
    }
    // Installs the avatar list before the click that requests it, then waits for the answer.
    // Returns null unless exactly one grid is on screen, so a second grid opened by mistake fails
    // the callers' null check too.
    PopupSelectFromGrid* OpenAvatarGrid() {
        server.On(kAvatarsPath, TestResponse::Json(kThreeAvatars));
        OpenSettings();
        EXPECT_TRUE(ui.Click("ChangeAvatarButton"));
        Settle();
        auto grids = Shown<PopupSelectFromGrid>();
        return grids.size() == 1 ? grids.front() : nullptr;
    }
    Kestrune::GameConfiguration& Config() { return *Kestrune::Player::_gameConfiguration; }
};

TEST_F(PopupSettingsTest, FirstRunShowsDefaultVolumesSwitchesOnAndTheSignUpForm) {
    PopupSettings* popup = OpenSettings();
    EXPECT_FLOAT_EQ(popup->musicSlider->value(), 0.8f);
    EXPECT_FLOAT_EQ(popup->soundSlider->value(), 0.8f);
    EXPECT_TRUE(popup->cardsAnimationToggle->isOn());
    EXPECT_TRUE(popup->battleEffectsToggle->isOn());
    EXPECT_EQ(popup->signUpButtonText->text, "SIGN UP");
    EXPECT_TRUE(popup->loginButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->versionText->text, "Version <br>" + Config().GameClientVersion());
}

// One pair of stored login values, with whether the account panel must treat the player as
// registered.
struct AccountCase {
    std::string loginType, email;
    bool registered;
};

// Only "FULL" together with a non-empty e-mail counts as registered. The other rows break one
// condition each: no e-mail, a "FAST" login, and a type that is not a known name.
TEST_F(PopupSettingsTest, AccountPanelIsRegisteredOnlyForAFullLoginWithAnEmail) {
    const AccountCase cases[] = {
        {"FULL", "hilda@mail.example", true},
        {"FULL", "", false},
        {"FAST", "hilda@mail.example", false},
        {"nonsense", "hilda@mail.example", false},
    };
    // Each round stores its values before it opens a new popup, and closes that popup at the end
    // so that the next round doesn't find two of them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loginType + "/" + c.email);
        Prefs().SetString("loginType", c.loginType);
        Prefs().SetString("email", c.email);
        PopupSettings* popup = OpenSettings();
        EXPECT_EQ(popup->signUpButtonText->text, c.registered ? "LogOut" : "SIGN UP");
        EXPECT_EQ(popup->loginButton->gameObject()->activeInHierarchy(), !c.registered);
        // The button keeps its place and swaps both text and picture, so the sprite is compared
        // with the popup's own two references.
        EXPECT_EQ(popup->signUpButton->GetComponent<engine::Image>()->sprite,
                  c.registered ? popup->spriteLogout : popup->spriteSignIn);
        if (c.registered) {
            EXPECT_EQ(popup->loginStatusText->text, "You are logged in with <br>hilda@mail.example");
        }
        popup->Close();
        app.Advance(1);
    }
}

TEST_F(PopupSettingsTest, ControlsSaveAtOnceAndTheMusicFollowsTheSlider) {
    // The scene gets a music source before the popup opens, so that the slider has something
    // playing to act on. Its volume is checked next to the stored level.
    auto* music = Kestrune::GameController::Instance().scene()->gameObject()->AddComponent<engine::AudioSource>();
    Kestrune::GameController::Instance().scene()->sceneMusic = music;
    PopupSettings* popup = OpenSettings();

    popup->musicSlider->SetValue(0.25f);
    popup->soundSlider->SetValue(0.5f);
    ASSERT_TRUE(ui.Click("CardsAnimationToggle"));
    ASSERT_TRUE(ui.Click("BattleEffectsToggle"));

    EXPECT_FLOAT_EQ(music->volume, 0.25f);
    // The fallback of -1 can't be mistaken for a saved value, so a setting that was not written
    // fails the check. This matters most for the toggles, where 0 is the expected result.
    EXPECT_FLOAT_EQ(Prefs().GetFloat("musicLVL", -1), 0.25f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("soundsLVL", -1), 0.5f);
    // Both switches start on, so one click stores 0. The further click on the card switch below
    // must bring it back to 1.
    EXPECT_EQ(Prefs().GetInt("CardEffects", -1), 0);
    EXPECT_EQ(Prefs().GetInt("BattleEffects", -1), 0);
    ASSERT_TRUE(ui.Click("CardsAnimationToggle"));
    EXPECT_EQ(Prefs().GetInt("CardEffects", -1), 1);
}

TEST_F(PopupSettingsTest, AvatarGridShowsEveryAvatarAndTheLockedOneCannotBePicked) {
    PopupSelectFromGrid* grid = OpenAvatarGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->title->text, "Player's Avatars");
    auto tiles = grid->contentGrid->GetComponentsInChildren<UI_ResourceIcon>();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->gameObject()->name, "avatar_1");
    // Tiles keep the order of the server's list, so index 2 is the locked avatar_3. It is shown
    // like the others, but a click on it must not get through.
    EXPECT_FALSE(tiles[2]->isAvailable());
    EXPECT_FALSE(ui.Click("avatar_3"));
}

TEST_F(PopupSettingsTest, TwoTileClicksLeaveOneSelectActionTheLastTilesAndASuccessChangesTheAvatar) {
    server.On(kChangeAvatarPath,
              TestResponse::Json(R"({"Success":"true","Player":{"Avatar":{"available":true,"graphicPartName":"avatar_2","level":5}}})"));
    // avatar_7 is not in the grid, so the later check for avatar_2 can only pass if the change was
    // really applied.
    ThePlayer().SetAvatarPicture("avatar_7");
    ASSERT_NE(OpenAvatarGrid(), nullptr);
    ASSERT_TRUE(ui.Click("avatar_1"));
    ASSERT_TRUE(ui.Click("avatar_2"));
    // The same tile is clicked twice on purpose. After the three tile clicks the select button
    // must still hold a single action, for the last tile: one request that names avatar_2, not
    // three requests or one for avatar_1.
    ASSERT_TRUE(ui.Click("avatar_2"));
    ASSERT_TRUE(ui.Click("SelectButton"));
    Settle();

    auto sent = Sent(kChangeAvatarPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Str(sent[0].at("avatar").as_object(), "graphicPartName"), "avatar_2");
    EXPECT_EQ(ThePlayer().avatarPicture(), "avatar_2");
    EXPECT_TRUE(Shown<PopupSelectFromGrid>().empty());
}

// Three answers that must leave everything as it was: a plain refusal, and two that claim success
// but carry no avatar to apply. "Success" alone is not enough to change the picture or close the
// grid.
TEST_F(PopupSettingsTest, AFailedAvatarChangeKeepsTheAvatarAndTheGridOpen) {
    const char* answers[] = {
        R"({"Success":"false","Error":"This avatar opens at a higher level."})",
        R"({"Success":"true"})",                 // no player block
        R"({"Success":"true","Player":{}})",     // a player block without an avatar
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        server.On(kChangeAvatarPath, TestResponse::Json(answer));
        ThePlayer().SetAvatarPicture("avatar_7");
        // The grid stays open after a failure, so it is opened in the first round and found again
        // in the later ones.
        if (Shown<PopupSelectFromGrid>().empty()) {
            ASSERT_NE(OpenAvatarGrid(), nullptr);
        }
        ASSERT_TRUE(ui.Click("avatar_1"));
        ASSERT_TRUE(ui.Click("SelectButton"));
        Settle();
        // Closes whatever alerts the answer brought up, so that they don't lie over the grid in
        // the next round. An answer without an alert leaves the loop with nothing to do.
        for (auto* alert : Shown<PopupOneButton>()) alert->Close();
        app.Advance(1);
        EXPECT_EQ(ThePlayer().avatarPicture(), "avatar_7");
        EXPECT_EQ(Shown<PopupSelectFromGrid>().size(), 1u);
    }
}

TEST_F(PopupSettingsTest, ARefusedPaidRenameLeavesTheNamePopupClosable) {
    server.On(kRenamePath, TestResponse::Json(R"({"Success":"false","Error":"This name is already taken."})"));
    // The rename is paid in a currency that the configuration must know, so it is added to the
    // resource types before the player is given an amount of it.
    Kestrune::ResourceStatic gems;
    gems.Type = "Premium money";
    gems.ResourceType = Kestrune::ResourceType::CURRENCY;
    Config().resouceTypes.push_back(gems);
    Config().ChangeNamePrice = 100;
    auto held = std::make_shared<Kestrune::ResourceRuntime>(gems);
    // 500 held against a price of 100: the player can afford the change, so the refusal comes from
    // the server's answer and not from a lack of money.
    held->SetAmount(500);
    ThePlayer().namedResources.Set("Premium money", held);
    OpenSettings();
    ASSERT_TRUE(ui.Click("ChangeNameButton"));
    app.Advance(1);
    ASSERT_EQ(Shown<PopupPlayerName>().size(), 1u);
    PopupPlayerName* rename = Shown<PopupPlayerName>().front();
    EXPECT_TRUE(rename->CloseButton->gameObject()->activeInHierarchy());

    ASSERT_TRUE(ui.Type("PopupPlayerName/Window/PlayerName", "Astrid"));
    ASSERT_TRUE(ui.Click("PaidChangeButton"));
    // The close button is hidden between the click and the answer. The refusal has to bring it
    // back, or the player would be stuck in the popup.
    EXPECT_FALSE(rename->CloseButton->gameObject()->activeInHierarchy());  // while the request is out
    Settle();
    for (auto* alert : Shown<PopupOneButton>()) alert->Close();
    app.Advance(1);

    ASSERT_EQ(Shown<PopupPlayerName>().size(), 1u);
    // Clicks the very button checked above by its object instead of by name, as other popups may
    // have a close button too.
    ASSERT_TRUE(ui.Click(rename->CloseButton->gameObject()));
    app.Advance(1);
    EXPECT_TRUE(Shown<PopupPlayerName>().empty());
}

// Leaving a registered account must clear every trace of it: the login type and e-mail in the
// preferences, the password hash in the credentials, and the session in the player. The chat is
// closed once and the game returns to "Loading".
TEST_F(PopupSettingsTest, LogOutForgetsTheSavedLoginEndsTheSessionAndRestarts) {
    int chatClosed = 0;
    // Counts the calls, so that a log-out which closes the chat twice fails as well as one which
    // doesn't close it.
    Kestrune::ChatHooks::CloseChat.Install([&] { ++chatClosed; });
    Prefs().SetString("loginType", "FULL");
    Prefs().SetString("email", "hilda@mail.example");
    Kestrune::Credentials::Current().Set("passHash", "c0ffee");
    ThePlayer().SessionId = "sess-9f3a";
    ThePlayer().isLoggedIn = true;
    OpenSettings();
    ASSERT_TRUE(ui.Click("LogOut"));
    app.Advance(1);

    EXPECT_FALSE(Prefs().HasKey("loginType"));
    EXPECT_FALSE(Prefs().HasKey("email"));
    EXPECT_EQ(SavedHash(), "<none>");
    // The comics mark is expected to be set after the log-out, unlike the login keys, which are
    // removed.
    EXPECT_EQ(Prefs().GetString("ComicsCompleted"), "true");
    EXPECT_EQ(ThePlayer().SessionId, "");
    EXPECT_FALSE(ThePlayer().isLoggedIn);
    EXPECT_EQ(chatClosed, 1);
    EXPECT_TRUE(SceneIs("Loading"));
    EXPECT_TRUE(Shown<PopupSettings>().empty());
}

// The player has an e-mail stored but no login type, so the popup treats the character as
// unregistered. Switching accounts would lose it, which is why a question comes first.
TEST_F(PopupSettingsTest, LoggingInWithAnotherAccountAsksFirstThenStartsAFullLoginWithoutCredentials) {
    Prefs().SetString("email", "old@mail.example");
    Kestrune::Credentials::Current().Set("passHash", "c0ffee");
    ThePlayer().SessionId = "sess-9f3a";
    ThePlayer().isLoggedIn = true;
    OpenSettings();
    ASSERT_TRUE(ui.Click("LoginButton"));
    app.Advance(1);
    auto texts = AlertTexts();
    // The alert has three texts, and the question itself is the second.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1],
              "<color=red>This character is not registered, in case of continuation of his data will be lost! Want to "
              "continue?</color>");
    EXPECT_EQ(ThePlayer().SessionId, "sess-9f3a");  // nothing happens before the player agrees

    ASSERT_TRUE(ui.Click("Continue"));
    app.Advance(1);
    // Unlike the log-out, the switch leaves a login type behind: "FULL" without an e-mail or hash,
    // so the next login has to ask for them.
    EXPECT_EQ(Prefs().GetString("loginType"), "FULL");
    EXPECT_FALSE(Prefs().HasKey("email"));
    EXPECT_EQ(SavedHash(), "<none>");
    EXPECT_EQ(ThePlayer().SessionId, "");
    EXPECT_FALSE(ThePlayer().isLoggedIn);
}

}  // namespace
}  // namespace login_test
