// What a login sends and what a successful answer leaves behind: the device login, the e-mail
// login's hash, the saved login sent again, and a FULL login with nothing to send.
#include "core/login/PopupLogin.h"
#include "engine/crypto/TextEncoding.h"
#include "tests/core/login/LoginFixture.h"
#include "tests/support/BrokenAnswers.h"

namespace login_test {
namespace {

using engine::testing::TestResponse;

// Looks for each secret as a substring of every line captured so far, so call it after the login
// has settled. Do not pass an empty string: it is found in every line and would always fail.
// Failures do not stop the loop, so every line that leaks is reported.
void ExpectNothingSecretLogged(const engine::LogCapture& log, const std::vector<std::string>& secrets) {
    for (const auto& line : log.Lines())
        for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << "logged: " << line;
}

TEST_F(LoginTest, DeviceLoginSetsIdentityStoresFastClearsSavedEmailAndHashAndLoadsCity) {
    // Leftovers of an earlier e-mail login, which a successful device login has to clear.
    Prefs().SetString("email", "old@mail.example");
    Kestrune::Credentials::Current().Set("passHash", "0123456789abcdef0123456789abcdef");
    Prefs().SetInt("defaultArmy", 2);
    server.On(kLoginPath, TestResponse::Json(SuccessAnswer(
                              "Odin", 42,
                              R"({"ChangeNamePrice":150,"ChatServerIP":"10.0.0.5","ChatServerPort":45999,)"
                              R"("ImprovementCardCostModifier":3,"Localization":"RU","LoginOfferLevel":0})")));
    std::vector<bool> done;
    Handler().isLoginDone.AddListener([&](bool ok) { done.push_back(ok); });

    // With no record given and no saved login type, the handler sends a FAST login identified by
    // the device.
    Handler().LoginSender(nullptr);
    Settle();

    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Str(sent[0], "Type"), "FAST");
    // Str gives "<null>" for a key that holds null and "<absent>" for a missing one, so the key
    // must be there.
    EXPECT_EQ(Str(sent[0], "email"), "<null>");
    EXPECT_EQ(Str(sent[0], "passHash"), "<null>");
    EXPECT_EQ(Str(sent[0], "deviceID"), services.device->uniqueIdentifier);
    EXPECT_EQ(Str(sent[0], "logsalt"), kSalt);
    EXPECT_EQ(Str(sent[0], "os"), "Android");
    EXPECT_EQ(Str(sent[0], "isServerChange"), "false");
    EXPECT_EQ(Str(sent[0], "$type"), "LoginData");
    EXPECT_FALSE(sent[0].contains("sessionID"));

    EXPECT_EQ(ThePlayer().SessionId, "sess-9f3a");
    EXPECT_TRUE(ThePlayer().isLoggedIn);
    EXPECT_EQ(ThePlayer().playerName(), "Odin");
    EXPECT_EQ(ThePlayer().avatarPicture(), "avatar_7");
    EXPECT_EQ(ThePlayer().playerId, 42);
    // Comes from the preference set above, not from the answer.
    EXPECT_EQ(ThePlayer().defaultArmyIndex(), 2);
    EXPECT_EQ(Prefs().GetInt("playerId"), 42);
    auto& config = *Kestrune::Player::_gameConfiguration;
    EXPECT_EQ(config.Localisation, "RU");
    EXPECT_EQ(config.ChatServerIP, "10.0.0.5");
    EXPECT_EQ(config.ChatServerPort, 45999);
    EXPECT_EQ(config.ChangeNamePrice, 150);
    EXPECT_EQ(config.ImprovementCardCostModifier, 3);
    // A zero is replaced by 10, while another value such as the 12 in the next test is taken as it
    // is.
    EXPECT_EQ(config.LoginOfferLevel, 10);  // 0 in the answer

    EXPECT_EQ(Prefs().GetString("loginType"), "FAST");
    EXPECT_EQ(Prefs().GetString("email", "<none>"), "");
    EXPECT_EQ(SavedHash(), "<none>");
    EXPECT_FALSE(Kestrune::LoginHandler::CheckSaveData());

    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_EQ(services.analytics->EventsNamed("LoginWithName Odin").size(), 1u);
    EXPECT_TRUE(SceneIs("City"));
    ExpectNothingSecretLogged(log, {"sess-9f3a"});
}

TEST_F(LoginTest, BlankLanguageInTheAnswersConfigKeepsTheCurrentOne) {
    auto& config = *Kestrune::Player::_gameConfiguration;
    // An empty value and one of spaces only must both count as no language.
    for (const char* blank : {"", "   "}) {
        SCOPED_TRACE(std::string("Localization \"") + blank + "\"");
        config.Localisation = "DE";
        server.On(kLoginPath,
                  TestResponse::Json(SuccessAnswer("Odin", 42,
                                                   std::string(R"({"ChatServerIP":"10.0.0.6","Localization":")") +
                                                       blank + R"(","LoginOfferLevel":12})")));
        Handler().LoginSender(nullptr);
        Settle();
        EXPECT_EQ(config.Localisation, "DE");
        EXPECT_EQ(config.ChatServerIP, "10.0.0.6") << "the rest of the settings still apply";
        EXPECT_EQ(config.LoginOfferLevel, 12);
        // Emptied so that the second round has to set the address from its own answer and cannot
        // pass on the first one's.
        config.ChatServerIP.clear();
    }
}

TEST_F(LoginTest, EmailLoginSendsTheSaltedLatin1HashAndKeepsItInTheCredentialStoreOnly) {
    server.On(kLoginPath, TestResponse::Json(SuccessAnswer()));
    // "ä" and "ö" are ISO-8859-1 bytes; the euro sign is not and counts as '?'.
    const std::string password = "p\xC3\xA4ssw\xC3\xB6rd\xE2\x82\xAC";
    // Two UTF-8 bytes become one for each umlaut, C3 A4 to E4 and C3 B6 to F6, and the three bytes
    // of the euro sign become a single '?'. The salt is added after this conversion. Hashing the
    // UTF-8 text directly would give another value.
    const std::string expected = engine::crypto::Md5Hex(std::string("p\xE4ssw\xF6rd?") + kSalt);
    std::vector<bool> after;

    Handler().LoginSender(std::make_shared<LoginData>("hilda@mail.example", password, LoginType::FULL),
                          [&](bool ok) { after.push_back(ok); });
    Settle();

    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Str(sent[0], "Type"), "FULL");
    EXPECT_EQ(Str(sent[0], "email"), "hilda@mail.example");
    EXPECT_EQ(Str(sent[0], "passHash"), expected);
    EXPECT_EQ(Str(sent[0], "logsalt"), kSalt);
    EXPECT_EQ(after, std::vector<bool>{true});
    EXPECT_TRUE(SceneIs("Loading"));  // the after-login step decides where to go

    EXPECT_EQ(Prefs().GetString("loginType"), "FULL");
    EXPECT_EQ(Prefs().GetString("email"), "hilda@mail.example");
    EXPECT_EQ(SavedHash(), expected);
    // The preferences must not hold the hash under any circumstances of this login; only the
    // credential store does.
    EXPECT_FALSE(Prefs().HasKey("passHash"));
    EXPECT_TRUE(Kestrune::LoginHandler::CheckSaveData());
    ExpectNothingSecretLogged(log, {expected, "sess-9f3a"});
}

TEST_F(LoginTest, SavedLoginResendsTheStoredHashUnchangedWithThePlayerId) {
    const std::string stored = "c0ffee00c0ffee00c0ffee00c0ffee00";
    Prefs().SetString("email", "hilda@mail.example");
    Prefs().SetInt("playerId", 77);
    Kestrune::Credentials::Current().Set("passHash", stored);
    server.On(kLoginPath, TestResponse::Json(SuccessAnswer("Hilda", 77)));

    // No e-mail or password is given, so the handler falls back on the saved ones.
    Handler().LoginSender(std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FULL));
    Settle();

    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The record passed in is replaced by another type, which also carries the player id.
    EXPECT_EQ(Str(sent[0], "$type"), "LoginDataFromLocalSave");
    // The stored value is already salted and hashed. Hashing it again would send something the
    // server cannot match.
    EXPECT_EQ(Str(sent[0], "passHash"), stored);
    EXPECT_EQ(Str(sent[0], "email"), "hilda@mail.example");
    EXPECT_EQ(sent[0].at("playerId").as_int64(), 77);
    EXPECT_EQ(SavedHash(), stored);
    EXPECT_TRUE(SceneIs("City"));
}

// Neither an e-mail nor a hash is saved beforehand, so there is nothing to fall back on and the
// player has to be asked.
TEST_F(LoginTest, EmailLoginWithoutEmailOrSavedLoginOpensTheLoginPopupAndSendsNothing) {
    Handler().LoginSender(std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FULL));
    Settle();

    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Shown<PopupLogin>().size(), 1u);
    EXPECT_TRUE(log.Contains("Situation for FULL LOGIN"));
}

// The answer below succeeds and carries a SessionID, but it belongs to another request. Only a
// login's answer may change the session or mark the player as logged in.
TEST_F(LoginTest, AnAnswerThatIsNoLoginAnswerLeavesTheSessionAlone) {
    ThePlayer().SessionId = "kept";
    server.On("/Skarvel/api/Other", TestResponse::Json(R"({"Success":"true","SessionID":"other"})"));
    Kestrune::IOManager::Instance().SendHiddenRequest<EmptyResponse>("api/Other", std::make_shared<SimpleData>(), {});
    Settle();
    EXPECT_EQ(ThePlayer().SessionId, "kept");
    EXPECT_FALSE(ThePlayer().isLoggedIn);
}

TEST_F(LoginTest, AStartUpLoginWithNoAnswerToGoOnNoLongerLeavesLoadingWithNothingToPress) {
    for (const auto& c : engine::testing::BrokenAnswers()) {
        SCOPED_TRACE(c.name);
        server.On(kLoginPath, c.answer);
        Handler().LoginSender(std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FAST));
        Settle();
        // Exactly one alert per round, which is why each round closes its own before the next
        // begins.
        auto alerts = Shown<PopupOneButton>();
        ASSERT_EQ(alerts.size(), 1u);
        // An empty reason means the button can be clicked. An alert that is shown but covered or
        // disabled would still leave the player stuck.
        EXPECT_EQ(ui.WhyNotClickable(alerts.front()->button->gameObject()), "");
        EXPECT_FALSE(ThePlayer().isLoggedIn);
        alerts.front()->Close();
        app.Advance(1);
    }
}

}  // namespace
}  // namespace login_test
