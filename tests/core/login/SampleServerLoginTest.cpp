// The sample server's pre-login and login as the client meets them: a device player made and
// found again, an e-mail account signed up and logged in with its hash, and the refusals.
#include "core/login/PopupSignup.h"
#include "tests/core/login/LoginFixture.h"

namespace login_test {
namespace {

// Runs the real client login code against a sample server started inside the test, instead of
// against canned answers. Each test has a server of its own, so accounts made earlier in a test
// are what its later logins meet. A record goes through the login handler, the fixture waits until
// traffic has settled, and the outcome is read from the player, the alerts and the current scene.
class SampleServerLoginTest : public LoginTest {
protected:
    // Both sides must use the same salts, or the server could not match what the client sends. The
    // server is started before its address is read, and the client's settings are pointed at it
    // before a test sends its first request.
    SampleServerLoginTest() {
        Kestrune::Tools::SampleServerOptions options;
        options.requestSalt = Kestrune::ClientSettings::Current().requestSalt;
        options.loginSalt = kSalt;
        sample = std::make_unique<Kestrune::Tools::SampleServer>(options);
        EXPECT_TRUE(sample->Start());
        Kestrune::ClientSettings::Current().server = sample->baseUrl();
    }

    // The callback writes to a local, so the request must have settled before the function
    // returns. Returns null when no answer arrived.
    std::shared_ptr<PreLoginResponce> PreLogin() {
        std::shared_ptr<PreLoginResponce> answer;
        Kestrune::IOManager::Instance().SendNewRequest<PreLoginResponce>(
            "api/PreLogin", std::make_shared<PreLoginData>(), [&](std::shared_ptr<PreLoginResponce> a) { answer = a; });
        Settle();
        return answer;
    }
    // Sends the record and returns what the after-login step got (nothing: no answer).
    std::optional<bool> Login(std::shared_ptr<LoginData> record) {
        // Three outcomes are kept apart: true and false are what the login step reported, and an
        // empty value means it was not called.
        std::optional<bool> result;
        Handler().LoginSender(std::move(record), [&](bool ok) { result = ok; });
        Settle();
        return result;
    }
    // A device player has neither e-mail nor password, so both are passed as absent. The newPlayer
    // flag makes this a creation; without it the same record is a returning player's login.
    static std::shared_ptr<LoginData> NewDevicePlayer(const std::string& name) {
        auto record = std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FAST);
        record->newPlayer = true;
        record->PlayerName = name;
        return record;
    }
    static std::shared_ptr<LoginData> EmailLogin(const std::string& email, const std::string& password) {
        return std::make_shared<LoginData>(email, password, LoginType::FULL);
    }
};

TEST_F(SampleServerLoginTest, NewDevicePlayerIsKnownByItsDeviceAtTheNextStart) {
    auto before = PreLogin();
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->HasCharacter);
    EXPECT_FALSE(before->HasAccount);
    EXPECT_EQ(Login(NewDevicePlayer("Odin")), true);
    EXPECT_EQ(ThePlayer().playerName(), "Odin");
    EXPECT_FALSE(ThePlayer().SessionId.empty());
    // The id is kept to tell a returning player from one newly made: the second login must give
    // the same id but a different session.
    const int id = ThePlayer().playerId;
    EXPECT_GT(id, 0);

    auto after = PreLogin();
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->HasCharacter);
    EXPECT_FALSE(after->HasAccount);
    // Copied before the second login, which overwrites the player's SessionId.
    std::string firstSession = ThePlayer().SessionId;
    EXPECT_EQ(Login(std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FAST)), true);
    EXPECT_EQ(ThePlayer().playerId, id);
    EXPECT_NE(ThePlayer().SessionId, firstSession);
}

TEST_F(SampleServerLoginTest, EmailLoginIsCheckedAgainstTheSignedUpHash) {
    // The sign-up is an ordinary e-mail login with both "new" flags and a name added, so the
    // password takes the same path as in the later logins.
    auto signup = EmailLogin("hilda@mail.example", "s3cret");
    signup->newAccount = true;
    signup->newPlayer = true;
    signup->PlayerName = "Hilda";
    ASSERT_EQ(Login(signup), true);
    const int id = ThePlayer().playerId;
    EXPECT_TRUE(PreLogin()->HasAccount);

    EXPECT_EQ(Login(EmailLogin("hilda@mail.example", "s3cret")), true);
    EXPECT_EQ(ThePlayer().playerId, id);

    // Differs from the signed-up password only in its capital S, so the comparison must respect
    // case.
    EXPECT_EQ(Login(EmailLogin("hilda@mail.example", "S3cret")), false);
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"ERROR", "Pair Account - Password is invalid.", "OK"}));
    // The first alert has to be gone before the next refusal, as the alert texts are compared as a
    // whole.
    ASSERT_TRUE(ui.Click("PopupOneButton/Window/Button"));
    app.Advance(1.5);

    EXPECT_EQ(Login(EmailLogin("nobody@mail.example", "s3cret")), false);
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"ERROR", "Account with this data isn't exist.", "OK"}));
}

TEST_F(SampleServerLoginTest, NewPlayerOnADeviceWithOneLogsInAsThatPlayerAndATakenNameIsRefused) {
    ASSERT_EQ(Login(NewDevicePlayer("Odin")), true);
    const int id = ThePlayer().playerId;
    // The handler reports false for the creation, although the retry then logs the player in. The
    // checks below show it: same id, still "Odin" instead of "Tor", and in the city.
    EXPECT_EQ(Login(NewDevicePlayer("Tor")), false);  // sent again as the returning player
    Settle();
    EXPECT_EQ(ThePlayer().playerId, id);
    EXPECT_EQ(ThePlayer().playerName(), "Odin");
    EXPECT_TRUE(SceneIs("City"));

    // A new device identifier makes the server see a device without a player, so the request gets
    // as far as the name check. "odin" is refused because of "Odin": names that differ only in
    // case count as the same.
    services.device->uniqueIdentifier = "another-device";
    EXPECT_EQ(Login(NewDevicePlayer("odin")), false);
    auto texts = AlertTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "Player with same name already exist. Please choose another name.");
}

}  // namespace
}  // namespace login_test
