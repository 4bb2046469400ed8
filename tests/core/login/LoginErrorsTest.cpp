// What the player meets for each login error code, and the reactions that send again or restart.
#include <ostream>

#include "core/hooks/AnswerHooks.h"
#include "core/login/PopupLogin.h"
#include "core/login/PopupPlayerName.h"
#include "tests/core/login/LoginFixture.h"

namespace login_test {
namespace {

using engine::testing::RecordedRequest;
using engine::testing::TestResponse;

// Where the player ends up after an error. The parameterised test turns the value into
// expectations: NamePopup means one name popup and no login popup, StorePage means one opened
// link, and Nothing means none of these. The tests after it cover the codes that do more than show
// an alert: one wipes the saved login and reloads, one sends again by itself, and one sends again
// after a new name.
enum class Then { Nothing, NamePopup, LoginPopup, StorePage };

struct ErrorRow {
    const char* code;
    std::vector<std::string> alert;  // title, message, button; empty: no alert
    const char* alertPath;           // where its button is
    Then then;                       // after a click on the alert's button (at once without an alert)
};

// Gtest finds this by argument lookup, so it must stay in the namespace of ErrorRow. Without it a
// failing row would be printed as raw bytes.
void PrintTo(const ErrorRow& row, std::ostream* os) { *os << row.code; }

// This path and the next differ only in the capital U. They name two separate popups, so the
// spelling decides which button is clicked.
const char* kAlert = "PopupOneButton/Window/Button";
const char* kCommonAlert = "PopUpOneButton/Window/Button";

// Where the login has no wording for a code, the alert shows the code itself.
const ErrorRow kRows[] = {
    {"EXIST_PLAYER_NAME", {"ERROR", "Player with same name already exist. Please choose another name.", "OK"}, kAlert,
     Then::NamePopup},
    // From an automatic login (no account popup open) these alerts lead to the login popup.
    {"PLAYER_ALREADY_LINKED_BY_ACCOUNT", {"ERROR", "This character is already linked to Account.", "OK"}, kAlert,
     Then::LoginPopup},
    {"NOT_EXIST_ACCOUNT", {"ERROR", "Account with this data isn't exist.", "OK"}, kAlert, Then::LoginPopup},
    {"NOT_VALID_PAIR_ACCOUNT_PASS", {"ERROR", "Pair Account - Password is invalid.", "OK"}, kAlert, Then::LoginPopup},
    {"ACCOUNT_IS_FULL", {"ERROR", "Reached the maximum number of characters for this account.", "OK"}, kAlert,
     Then::LoginPopup},
    {"NOT_EXIST_PLAYER_BY_DEVICE", {"ERROR", "NOT_EXIST_PLAYER_BY_DEVICE", "Ok"}, kAlert, Then::LoginPopup},
    {"NOT_ENOUGH_PARAMS", {"ERROR", "NOT_ENOUGH_PARAMS", "Ok"}, kAlert, Then::LoginPopup},
    {"SESSION_EXPIRED", {"ERROR", "SESSION_EXPIRED", "Ok"}, kAlert, Then::LoginPopup},
    {"NOT_ENOUGH_VERSION",
     {"Game Update Require",
      "Virozize do Rade! A new version of the game has been released, you need to update your game from the store "
      "to continue the game. <br><br> \xF0\x9F\x98\x89",
      "Download"},
     "PopupWithMascote/Window/Button", Then::StorePage},
    // Then the common handling's error popup, over the login's own reaction.
    {"EXIST_PAIR_ACCOUNT_PASS", {"", "EXIST_PAIR_ACCOUNT_PASS", "OK"}, kCommonAlert, Then::LoginPopup},
    {"ARENA_NOT_ACCESS", {"", "ARENA_NOT_ACCESS", "OK"}, kCommonAlert, Then::Nothing},  // no login error
};

// LoginTest is already a gtest test class, so only the parameter interface is added to it.
class LoginErrorTest : public LoginTest, public ::testing::WithParamInterface<ErrorRow> {};

TEST_P(LoginErrorTest, ShowsItsReactionAndReportsFailure) {
    const ErrorRow& row = GetParam();
    server.On(kLoginPath, TestResponse::Json(ErrorAnswer(row.code)));
    // Lists and not single flags, so that a callback called twice shows up as well: {false} means
    // called once, with failure.
    std::vector<bool> after, done;
    Handler().isLoginDone.AddListener([&](bool ok) { done.push_back(ok); });
    // A device login with no account popup open, as at start-up.
    auto record = std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FAST);

    Handler().LoginSender(record, [&](bool ok) { after.push_back(ok); });
    Settle();

    EXPECT_EQ(after, std::vector<bool>{false});
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_FALSE(ThePlayer().isLoggedIn);
    EXPECT_EQ(AlertTexts(), row.alert);
    if (row.alertPath) {
        ASSERT_TRUE(ui.Click(row.alertPath));
        app.Advance(1.5);
    }
    // Both counts are checked for every row, so a wrong popup is caught as well as a missing one.
    EXPECT_EQ(Shown<PopupPlayerName>().size(), row.then == Then::NamePopup ? 1u : 0u);
    EXPECT_EQ(Shown<PopupLogin>().size(), row.then == Then::LoginPopup ? 1u : 0u);
    // Stays empty for the other rows: no other code may open a page.
    std::vector<std::string> urls;
    if (row.then == Then::StorePage) urls.push_back(Kestrune::ClientSettings::Current().storePageLink);
    EXPECT_EQ(services.device->openedUrls, urls);
    // Still only the first login: none of these codes makes the client send again, not even after
    // the click.
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(SceneIs("Loading"));
}

// The code becomes the test's name, so it may hold only letters, digits and underscores, and no
// code may appear in two rows.
INSTANTIATE_TEST_SUITE_P(Codes, LoginErrorTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ErrorRow>& info) { return std::string(info.param.code); });

TEST_F(LoginTest, LostPlayerWipesTheSavedLoginAndStartsOver) {
    Prefs().SetString("loginType", "FULL");
    Prefs().SetString("ComicsCompleted", "true");
    Prefs().SetString("email", "hilda@mail.example");
    // The hash lives in the credential store and the rest in the preferences, so the wipe has to
    // reach both.
    Kestrune::Credentials::Current().Set("passHash", "c0ffee00c0ffee00c0ffee00c0ffee00");
    server.On(kLoginPath, TestResponse::Json(ErrorAnswer("CAN_NOT_FIND_PLAYER")));
    // The active scene is called "Loading" before and after, so its name cannot prove a reload.
    // This Ref turns false once the old scene object is destroyed.
    engine::Ref<BaseScene> before(Kestrune::GameController::Instance().scene());

    Handler().LoginSender(nullptr);
    Settle();

    EXPECT_FALSE(Prefs().HasKey("loginType"));
    // This one is set back to "false", while the login type and e-mail keys are removed.
    EXPECT_EQ(Prefs().GetString("ComicsCompleted"), "false");
    EXPECT_FALSE(Prefs().HasKey("email"));
    EXPECT_EQ(SavedHash(), "<none>");
    EXPECT_TRUE(SceneIs("Loading"));
    EXPECT_FALSE(before) << "the scene was not loaded again";
}

TEST_F(LoginTest, PlayerAlreadyOnTheDeviceIsSentAgainAsReturningAndTheFirstCallbackFails) {
    int answered = 0;
    // The counter is compared before it goes up: the first request sees 0 and gets the error, the
    // second sees 1 and succeeds.
    server.On(kLoginPath, [&](const RecordedRequest&) {
        return TestResponse::Json(answered++ == 0 ? ErrorAnswer("PLAYER_ALREADY_LINKED_BY_DEVICE") : SuccessAnswer());
    });
    std::vector<bool> after, done;
    Handler().isLoginDone.AddListener([&](bool ok) { done.push_back(ok); });
    auto record = std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FAST);
    record->newPlayer = true;
    record->PlayerName = "Odin";

    Handler().LoginSender(record, [&](bool ok) { after.push_back(ok); });
    // The second login starts only after the first answer, so one wait may end before its transfer
    // and the scene change are through.
    Settle();
    Settle();

    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].at("newPlayer").as_bool());
    EXPECT_FALSE(sent[1].at("newPlayer").as_bool());
    EXPECT_EQ(Str(sent[1], "PlayerName"), "Odin");
    // The caller's callback hears only the first failure, while the listener hears both logins.
    EXPECT_EQ(after, std::vector<bool>{false});
    EXPECT_EQ(done, (std::vector<bool>{false, true}));
    EXPECT_TRUE(SceneIs("City"));  // the resend has no after-login step
}

TEST_F(LoginTest, TakenNameAsksForAnotherRefusesAShortOneThenLogsInAndStartsTheTutorial) {
    int answered = 0;
    server.On(kLoginPath, [&](const RecordedRequest&) {
        return TestResponse::Json(answered++ == 0 ? ErrorAnswer("EXIST_PLAYER_NAME") : SuccessAnswer());
    });
    // Must turn up in the second request, which the name popup sends.
    ThePlayer().playerWay = 3;
    // The tutorial itself lies above the core; here it is only seen to start, once.
    int tutorials = 0;
    Kestrune::AnswerHooks::FirstStartTutor.Install([&] {
        ++tutorials;
        // Stands in for the tutorial's own way to the city, which the last check relies on.
        Kestrune::GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
    });
    // The hook is global and its lambda refers to a local counter. The destructor removes it even
    // when an ASSERT ends the test early, and it runs before the counter goes out of scope.
    struct Uninstall {
        ~Uninstall() { Kestrune::AnswerHooks::FirstStartTutor.Reset(); }
    } uninstall;
    auto record = std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FAST);
    record->newPlayer = true;
    record->PlayerName = "Hilda";
    Handler().LoginSender(record, [](bool) {});
    Settle();
    ASSERT_TRUE(ui.Click(kAlert));
    app.Advance(1.5);
    ASSERT_EQ(Shown<PopupPlayerName>().size(), 1u);
    PopupPlayerName* popup = Shown<PopupPlayerName>().front();
    EXPECT_FALSE(ui.Click("SignUpButton")) << "a new player cannot reach sign-up here";

    // Three letters, one short of the minimum of four.
    ASSERT_TRUE(ui.Type("PopupPlayerName/Window/PlayerName", "Tor"));
    ASSERT_TRUE(ui.Click("OkButton"));
    EXPECT_EQ(popup->AdditionalText->text, "The name field can't be empty. It must contain 4 letters or more.");
    EXPECT_EQ(popup->AdditionalText->color, (engine::Color{1, 0, 0, 1}));
    // With no close button the player cannot leave without choosing a name.
    EXPECT_FALSE(popup->CloseButton->gameObject()->activeSelf());
    // The refused name was not sent: the count still stands at the first login.
    EXPECT_EQ(server.RequestCount(), 1u);

    ASSERT_TRUE(ui.Type("PopupPlayerName/Window/PlayerName", "Odin"));
    ASSERT_TRUE(ui.Click("OkButton"));
    Settle();

    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Str(sent[1], "PlayerName"), "Odin");
    EXPECT_EQ(sent[1].at("PlayerWay").as_int64(), 3);
    EXPECT_TRUE(Shown<PopupPlayerName>().empty());
    EXPECT_EQ(Prefs().GetString("ComicsCompleted"), "true");
    EXPECT_EQ(tutorials, 1);
    EXPECT_TRUE(SceneIs("City"));
}

}  // namespace
}  // namespace login_test
