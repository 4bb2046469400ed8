// The social-network login: the profile's e-mail and id as the login, and the login popup's
// social button as the error reactions wire it.
#include "core/login/PopupLogin.h"
#include "engine/object/Transform.h"
#include "tests/core/login/LoginFixture.h"

namespace login_test {
namespace {

using engine::services::SocialLoginResult;
using engine::services::SocialProfileResult;
using engine::testing::TestResponse;

// Plays the social network by hand: the fake service records what the client asked, and the test
// then supplies the log-in result, the profile or the ready signal at the moment it chooses. A
// profile becomes a normal full login, with its e-mail as the account and its id as the password.
// The name "Hilda H" differs from the player's "Hilda", so the checks on PlayerName also show that
// the profile's name is not used.
const char* kProfile = R"({"id":"5550123","name":"Hilda H","email":"hilda@mail.example"})";

TEST_F(LoginTest, SocialLoginLogsInToTheNetworkThenSendsTheProfileAsANewAccount) {
    server.On(kLoginPath, TestResponse::Json(SuccessAnswer("Hilda", 8)));
    ThePlayer().SetPlayerName("Hilda");
    std::vector<bool> after;

    // The network is not logged in yet, so this call must first ask for its log-in, and ask for
    // the profile only once that has ended.
    Handler().FbLogin(std::nullopt, [&](bool ok) { after.push_back(ok); }, true);
    EXPECT_TRUE(log.Contains("FB NOT logded IN we go Login  and API"));
    ASSERT_EQ(services.socialLogin->logInPermissions.size(), 1u);
    EXPECT_EQ(services.socialLogin->logInPermissions[0], (std::vector<std::string>{"public_profile", "email"}));
    // A cancelled network login still asks for the profile.
    ASSERT_TRUE(services.socialLogin->EndLogIn({.success = false, .cancelled = true, .error = ""}));
    app.Step();
    EXPECT_EQ(services.socialLogin->profilePaths, std::vector<std::string>{"/me?fields=id,name,email"});
    ASSERT_TRUE(services.socialLogin->AnswerProfile({.success = true, .json = kProfile, .error = ""}));
    Settle();

    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Str(sent[0], "Type"), "FULL");
    EXPECT_EQ(Str(sent[0], "email"), "hilda@mail.example");
    // The profile's id takes the place of a password: it is hashed together with the login salt,
    // as a typed password would be.
    EXPECT_EQ(Str(sent[0], "passHash"), engine::crypto::Md5Hex(std::string("5550123") + kSalt));
    EXPECT_EQ(Str(sent[0], "PlayerName"), "Hilda");  // none given: the player's
    EXPECT_TRUE(sent[0].at("newAccount").as_bool());
    EXPECT_TRUE(sent[0].at("newPlayer").as_bool());
    EXPECT_EQ(after, std::vector<bool>{true});
    // Since the id serves as the password, it must not turn up in the log.
    EXPECT_FALSE(log.Contains("5550123"));
}

TEST_F(LoginTest, ExistingAccountOpensTheLoginPopupWhoseSocialButtonSendsTheAnswersName) {
    int answered = 0;
    // The counter gives the first request the error answer and every later one success. It is
    // captured by reference, so it has to outlive the handler's use in this test.
    server.On(kLoginPath, [&](const engine::testing::RecordedRequest&) {
        return TestResponse::Json(answered++ == 0 ? ErrorAnswer("EXIST_PAIR_ACCOUNT_PASS") : SuccessAnswer("Hilda"));
    });
    Handler().LoginSender(nullptr);
    Settle();
    ASSERT_EQ(Shown<PopupLogin>().size(), 1u);
    // The common handling's error popup lies over the login popup.
    ASSERT_TRUE(ui.Click("PopUpOneButton/Window/Button"));
    app.Advance(1);
    // The network is started for the popup; the button shows once it reports itself ready.
    ASSERT_TRUE(services.socialLogin->EndInitialization(true));
    app.Step();
    EXPECT_TRUE(Shown<PopupLogin>().front()->loginFacebookButton->gameObject()->activeInHierarchy());
    // With the network already logged in, the click goes straight to the profile request, so there
    // is no log-in to end here.
    services.socialLogin->loggedIn = true;

    ASSERT_TRUE(ui.Click("LoginFacebookButton"));
    ASSERT_TRUE(services.socialLogin->AnswerProfile({.success = true, .json = kProfile, .error = ""}));
    Settle();

    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Str(sent[1], "email"), "hilda@mail.example");
    EXPECT_EQ(Str(sent[1], "PlayerName"), "Hilda");
    // The account exists, so both "new" flags are false, where the first test sends them as true
    // for the same profile.
    EXPECT_FALSE(sent[1].at("newAccount").as_bool());
    EXPECT_FALSE(sent[1].at("newPlayer").as_bool());
    EXPECT_EQ(Prefs().GetString("ComicsCompleted"), "true");
    EXPECT_TRUE(SceneIs("City"));
    EXPECT_TRUE(Shown<PopupLogin>().empty());
}

TEST_F(LoginTest, AlertedLoginPopupHidesTheSocialButtonsHolderOnTheWebPlatform) {
    // The network is ready from the start, so a hidden button can't be explained by a missing
    // ready signal; only the platform is left as the reason.
    services.socialLogin->initialized = true;
    Kestrune::Player::_gameConfiguration->Platform = "WebGL";
    server.On(kLoginPath, TestResponse::Json(ErrorAnswer("SESSION_EXPIRED")));
    Handler().LoginSender(nullptr);
    Settle();
    ASSERT_TRUE(ui.Click("PopupOneButton/Window/Button"));
    app.Advance(1.5);

    ASSERT_EQ(Shown<PopupLogin>().size(), 1u);
    // The check is on the button's parent, since that is the object switched off. Looking at the
    // button's own flag would not show it.
    engine::Transform* holder = Shown<PopupLogin>().front()->loginFacebookButton->transform()->parent();
    EXPECT_FALSE(holder->gameObject()->activeSelf());
}

// The network reports success but the profile can't be parsed. Without an e-mail and an id there
// is nothing to log in with, so no request of any kind may leave the client.
TEST_F(LoginTest, UnreadableProfileSendsNoLogin) {
    services.socialLogin->loggedIn = true;
    Handler().FbLogin("", [](bool) {}, false);
    EXPECT_TRUE(log.Contains("FB is Logged in we and API"));
    ASSERT_TRUE(services.socialLogin->AnswerProfile({.success = true, .json = "not json", .error = ""}));
    Settle();
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
}  // namespace login_test
