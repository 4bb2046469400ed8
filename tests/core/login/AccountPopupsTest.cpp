// The account popups as a player uses them: the login and sign-up checks in their order with
// nothing sent on a refusal, their successful logins, the e-mail rule and the renames.
#include "core/login/PopupLogin.h"
#include "core/login/PopupPlayerName.h"
#include "core/login/PopupSignup.h"
#include "model/player/ResourceRuntime.h"
#include "tests/core/login/LoginFixture.h"

namespace login_test {
namespace {

using engine::testing::TestResponse;

// Every test starts from the fixture's loading scene, logged out. A test opens a popup on that
// scene, drives it through the UI driver as a player would, then reads the alert, the recorded
// requests and the saved preferences. The helpers hold no state of their own, so rows that share
// one popup must clear its fields and close its alert between tries.
class AccountPopupTest : public LoginTest {
protected:
    // The popup arrives through the callback, so the clock moves on a second before the pointer is
    // read. The check is an EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value; after a failed opening the caller gets null.
    template <class P>
    P* Open(const std::string& name) {
        P* opened = nullptr;
        Kestrune::GameController::Instance().scene()->OpenPopup<P>(name, [&](P* p) { opened = p; });
        app.Advance(1);
        EXPECT_NE(opened, nullptr) << name;
        return opened;
    }
    // Types each non-empty value into its field (by path), clicks `button` and waits.
    void Fill(const std::vector<std::pair<std::string, std::string>>& fields, const std::string& button) {
        for (const auto& [path, text] : fields) {
            // An empty value leaves the field as it was, so a test that reuses a popup has to
            // clear the fields itself.
            if (!text.empty()) {
                ASSERT_TRUE(ui.Type(path, text)) << path;
            }
        }
        // A failed ASSERT leaves only this helper; the calling test still runs on to its own
        // checks.
        ASSERT_TRUE(ui.Click(button));
        Settle();
    }
    // Joins message and button and drops the title: {"ERROR", "No such name", "OK"} becomes "No
    // such name [OK]". AlertTexts is empty both for no alert and for several, so the fallback text
    // covers both cases.
    std::string AlertMessage() {
        auto texts = AlertTexts();
        return texts.size() == 3 ? texts[1] + " [" + texts[2] + "]" : "<no single alert>";
    }
    // Without an alert the click is skipped and only the clock moves on.
    void CloseAlert() {
        if (!Shown<PopupOneButton>().empty()) {
            ASSERT_TRUE(ui.Click("PopupOneButton/Window/Button"));
        }
        app.Advance(1);
    }
};

struct LoginCase {
    std::string email, password, alert;
};

TEST_F(AccountPopupTest, LoginPopupRefusesAnEmptyEmailThenAnEmptyPasswordWithoutSending) {
    Open<PopupLogin>("PopupLogin");
    // The second row has a password and still asks for the username, which shows that the e-mail
    // field is checked first.
    const LoginCase cases[] = {
        {"", "", "Please enter your username. [OK]"},
        {"", "secret", "Please enter your username. [OK]"},
        {"hilda@mail.example", "", "Please enter your password. [OK]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email + "/" + c.password);
        // One popup serves all rows and Fill skips empty values. Without this, the third row would
        // keep "secret" from the second and its empty password would never be tested.
        Shown<PopupLogin>().front()->usernameInputField->SetText("");
        Shown<PopupLogin>().front()->passwordInputField->SetText("");
        Fill({{"PopupLogin/Window/UsernameInputField", c.email}, {"PopupLogin/Window/PasswordInputField", c.password}},
             "LoginButton");
        EXPECT_EQ(AlertMessage(), c.alert);
        CloseAlert();
    }
    // Counted after all rows, so a request from any one of them fails the test.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AccountPopupTest, LoginPopupSendsTheEmailLoginAndClosesOnceTheCityIsShown) {
    server.On(kLoginPath, TestResponse::Json(SuccessAnswer()));
    Open<PopupLogin>("PopupLogin");
    Fill({{"PopupLogin/Window/UsernameInputField", "hilda@mail.example"},
          {"PopupLogin/Window/PasswordInputField", "secret"}},
         "LoginButton");

    auto sent = Sent();
    // Has to be an ASSERT, since the lines below index sent[0].
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Str(sent[0], "Type"), "FULL");
    EXPECT_EQ(Str(sent[0], "email"), "hilda@mail.example");
    // The hash is the MD5 of the password followed directly by the salt, which the fixture put
    // into the client settings.
    EXPECT_EQ(Str(sent[0], "passHash"), engine::crypto::Md5Hex(std::string("secret") + kSalt));
    EXPECT_EQ(Prefs().GetString("ComicsCompleted"), "true");
    EXPECT_TRUE(SceneIs("City"));
    EXPECT_TRUE(Shown<PopupLogin>().empty());
}

TEST_F(AccountPopupTest, AWrongPasswordAlertLeavesTheOpenLoginPopupToTryAgain) {
    server.On(kLoginPath, TestResponse::Json(ErrorAnswer("NOT_VALID_PAIR_ACCOUNT_PASS")));
    Open<PopupLogin>("PopupLogin");
    Fill({{"PopupLogin/Window/UsernameInputField", "hilda@mail.example"},
          {"PopupLogin/Window/PasswordInputField", "wrong"}},
         "LoginButton");
    CloseAlert();
    // Exactly one: the popup neither closed nor got a second one on top. With no login popup open,
    // the same error code opens one.
    EXPECT_EQ(Shown<PopupLogin>().size(), 1u);
}

struct SignupCase {
    std::string nickname, email, password, repeated, alert;
};

TEST_F(AccountPopupTest, ClosingTheLoginPopupOnTheLoadingSceneAsksForTheLoginAgain) {
    // A FULL login with no e-mail given and none saved sends nothing and opens the login popup
    // instead.
    Handler().LoginSender(std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FULL));
    Settle();
    ASSERT_EQ(Shown<PopupLogin>().size(), 1u);
    // The Ref turns false once its popup is destroyed. A count of one after the click could also
    // mean that the old popup never closed.
    engine::Ref<PopupLogin> first(Shown<PopupLogin>().front());
    ASSERT_TRUE(ui.Click("PopupLogin/Window/CloseButton"));
    Settle();
    ASSERT_EQ(Shown<PopupLogin>().size(), 1u) << "the loading scene has no other way on";
    EXPECT_FALSE(first) << "a new login popup, the closed one gone";
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AccountPopupTest, SignupChecksItsFieldsInOrderAndSendsNothingOnARefusal) {
    Open<PopupSignup>("PopupSignup");
    // Several rows have more than one fault, to pin the order. All fields empty asks for the
    // e-mail; a missing nickname and password asks for the nickname; one empty password field
    // gives its own message and not the mismatch. The last row, "pw" against "pW", shows that the
    // comparison minds case.
    const SignupCase cases[] = {
        {"", "", "", "", "Please enter your email address. [OK]"},
        {"Odin", "odin@localhost", "pw", "pw", "The email address you entered is not valid. [OK]"},
        {"", "odin@mail.example", "", "", "Please enter your nickname. [OK]"},
        {"Odin", "odin@mail.example", "", "pw", "Please enter your password. [OK]"},
        {"Odin", "odin@mail.example", "pw", "", "Please enter your password again. [OK]"},
        {"Odin", "odin@mail.example", "pw", "pW", "The passwords do not match. [OK]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alert);
        PopupSignup* popup = Shown<PopupSignup>().front();
        // Emptied for every row because Fill skips empty values: the third row would otherwise
        // still hold the nickname "Odin" from the second.
        for (auto* field : {popup->usernameInputField.Get(), popup->emailInputField.Get(),
                            popup->passwordInputField.Get(), popup->passwordRepeatInputField.Get()})
            field->SetText("");
        Fill({{"PopupSignup/Window/UsernameInputField", c.nickname},
              {"PopupSignup/Window/EmailInputField", c.email},
              {"PopupSignup/Window/PasswordInputField", c.password},
              {"PopupSignup/Window/PasswordRepeatInputField", c.repeated}},
             "SignupButton");
        EXPECT_EQ(AlertMessage(), c.alert);
        CloseAlert();
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AccountPopupTest, SignupCreatesTheAccountStoresTheSavedLoginAndLoadsTheCity) {
    server.On(kLoginPath, TestResponse::Json(SuccessAnswer("Odin", 51)));
    // Set before signing up because the request carries it as PlayerWay.
    ThePlayer().playerWay = 2;
    Open<PopupSignup>("PopupSignup");
    Fill({{"PopupSignup/Window/UsernameInputField", "Odin"},
          {"PopupSignup/Window/EmailInputField", "Odin@Mail.Example"},
          {"PopupSignup/Window/PasswordInputField", "secret"},
          {"PopupSignup/Window/PasswordRepeatInputField", "secret"}},
         "SignupButton");

    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Str(sent[0], "PlayerName"), "Odin");
    // Signing up asks for both a new account and a new player in one request.
    EXPECT_TRUE(sent[0].at("newAccount").as_bool());
    EXPECT_TRUE(sent[0].at("newPlayer").as_bool());
    EXPECT_EQ(sent[0].at("PlayerWay").as_int64(), 2);
    const std::string hash = engine::crypto::Md5Hex(std::string("secret") + kSalt);
    EXPECT_EQ(Str(sent[0], "passHash"), hash);
    // The address is saved as typed, capitals included.
    EXPECT_EQ(Prefs().GetString("email"), "Odin@Mail.Example");
    EXPECT_EQ(SavedHash(), hash);
    EXPECT_EQ(Prefs().GetString("loginType"), "FULL");
    EXPECT_EQ(Prefs().GetString("ComicsCompleted"), "true");
    // The id comes from the answer, 51 here, and is what a later saved login sends along.
    EXPECT_EQ(Prefs().GetInt("playerId"), 51);
    EXPECT_EQ(Prefs().GetString("defaultServer"), "/Skarvel/");
    EXPECT_EQ(Prefs().GetString("serverAdress"), server.baseUrl());
    EXPECT_TRUE(SceneIs("City"));
}

TEST(IsValidEmail, AcceptsDottedRunsAndDomainsOnly) {
    // Both sides of the @ are runs joined by single dots, and the domain needs at least two
    // labels. The last row starts with the two UTF-8 bytes of "ö", so letters beyond ASCII are
    // refused. Its literal is split because the "d" that follows is a hex digit and would be read
    // as part of the escape.
    const std::pair<const char*, bool> cases[] = {
        {"odin@mail.example", true},
        {"O.d-i_n+tag@Sub.Mail-Host.example", true},
        {"a!#$%&'*/=?^`{|}~@x.io", true},
        {"odin@localhost", false},       // the domain has no dot
        {"odin.@mail.example", false},   // a dot must separate two runs
        {"od..in@mail.example", false},
        {"odin@-mail.example", false},   // a label cannot start or end with a hyphen
        {"odin@mail-.example", false},
        {"odin@mail..example", false},
        {"odin@mail.example.", false},
        {"od in@mail.example", false},
        {"odin@@mail.example", false},
        {"@mail.example", false},
        {"\xC3\xB6""din@mail.example", false},
    };
    for (const auto& [email, valid] : cases) EXPECT_EQ(PopupSignup::IsValidEmail(email), valid) << email;
}

TEST_F(AccountPopupTest, FreeRenameRefusesBlankNamesAndTakesTheAnswersName) {
    // Sent compares paths exactly, so the double slash has to be spelled the same way here and
    // where the requests are read.
    server.On("/Skarvel//api/ChangePlayerName",
              TestResponse::Json(R"({"Success":"true","Player":{"Name":"Odin the Wise"}})"));
    // No login runs in this test, so the session the rename must send is set by hand.
    ThePlayer().SessionId = "sess-1";
    auto* popup = Open<PopupPlayerName>("PopupPlayerName");
    popup->PopulateChangeName();

    // Four characters satisfy the length rule, so only a check for blanks can refuse this name.
    ASSERT_TRUE(ui.Type("PopupPlayerName/Window/PlayerName", "    "));  // four blanks
    ASSERT_TRUE(ui.Click("OkButton"));
    EXPECT_EQ(popup->AdditionalText->text, "The name field can't be empty. It must contain 4 letters or more.");
    EXPECT_EQ(server.RequestCount(), 0u);

    ASSERT_TRUE(ui.Type("PopupPlayerName/Window/PlayerName", "Odin"));
    ASSERT_TRUE(ui.Click("OkButton"));
    Settle();
    auto sent = Sent("/Skarvel//api/ChangePlayerName");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Str(sent[0], "name"), "Odin");
    EXPECT_EQ(Str(sent[0], "sessionID"), "sess-1");
    // The server has the last word: "Odin" was sent, but the name in the answer is the one kept.
    EXPECT_EQ(ThePlayer().playerName(), "Odin the Wise");
    EXPECT_TRUE(Shown<PopupPlayerName>().empty());
}

TEST_F(AccountPopupTest, RenameAnswerWithoutAPlayerBlockKeepsTheNameInsteadOfCrashing) {
    server.On("/Skarvel//api/ChangePlayerName", TestResponse::Json(R"({"Success":"true"})"));
    // Differs from the name typed below, so taking over the typed name or clearing the old one
    // would both show.
    ThePlayer().SetPlayerName("Hilda");
    Open<PopupPlayerName>("PopupPlayerName")->PopulateChangeName();
    ASSERT_TRUE(ui.Type("PopupPlayerName/Window/PlayerName", "Odin"));
    ASSERT_TRUE(ui.Click("OkButton"));
    Settle();
    EXPECT_EQ(ThePlayer().playerName(), "Hilda");
    EXPECT_TRUE(Shown<PopupPlayerName>().empty());
}

TEST_F(AccountPopupTest, PaidRenameIsClickableOnlyWhileThePlayerHasThePrice) {
    Kestrune::ResourceStatic gems;
    gems.Type = "Premium money";
    gems.ResourceType = Kestrune::ResourceType::CURRENCY;
    // The configuration lists the currency and the player holds an amount of it under the same
    // name.
    Kestrune::Player::_gameConfiguration->resouceTypes.push_back(gems);
    Kestrune::Player::_gameConfiguration->ChangeNamePrice = 100;
    auto held = std::make_shared<Kestrune::ResourceRuntime>(gems);
    // One below the price of 100. The later 100 equals it, so having exactly the price is enough.
    held->SetAmount(99);
    ThePlayer().namedResources.Set("Premium money", held);
    auto* popup = Open<PopupPlayerName>("PopupPlayerName");
    popup->PopulatePaidChangeName();
    app.Step();

    EXPECT_FALSE(popup->OkButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup->SignUpButton->gameObject()->activeInHierarchy());
    auto texts = ui.VisibleTexts(popup->paidChangeButton->gameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "100"), texts.end());
    // Click reports false when the button cannot be pressed, which is the expected result here.
    EXPECT_FALSE(ui.Click("PaidChangeButton"));

    // The player holds this same object, so the new amount counts at once. The popup is not
    // populated again: one frame is enough for the button to follow.
    held->SetAmount(100);
    app.Step();
    ASSERT_TRUE(ui.Type("PopupPlayerName/Window/PlayerName", "Odin"));
    EXPECT_TRUE(ui.Click("PaidChangeButton"));
    Settle();
    // One request in all, so the refused click sent none.
    EXPECT_EQ(Sent("/Skarvel//api/ChangePlayerName").size(), 1u);
}

}  // namespace
}  // namespace login_test
