// Start-up from the loading scene: the new player's and the returning player's paths with their
// requests in order and the preferences they leave, the name check, and a failed static download.
#include <optional>

#include "core/login/LoginHandler.h"
#include "core/login/PopupLogin.h"
#include "core/login/PopupPlayerName.h"
#include "engine/ui/InputField.h"
#include "tests/core/startup/StartupFixture.h"

namespace startup_test {
namespace {

// Names that are too short and names that are blank get this same message.
constexpr const char* kNameRefused = "The name field can't be empty. It must contain 4 letters or more.";

class NewPlayerTest : public StartupTest {
protected:
    // Through the bundles to the name popup, with nothing stored and no player on the server.
    void ReachNamePopup() {
        // The fixture's manifest lists no bundles, so no download popup comes before the hero
        // choice.
        ServePreLogin(false, false);
        Boot();
        ASSERT_TRUE(StepUntil([] { return Shown("PopupSelectHero") != nullptr; }));
        ASSERT_TRUE(ui.Click("Hero101"));
        ASSERT_TRUE(StepUntil([] { return Shown("PopupPlayerName") != nullptr; }));
        app.Advance(1);  // the popup's fade-in
    }
    // Looks the popup up anew at each call, and gives null once it is closing, so a non-null
    // result also shows that the popup is still open.
    PopupPlayerName* NamePopup() { return Shown<PopupPlayerName>("PopupPlayerName"); }
};

TEST_F(NewPlayerTest, ChoosesHeroAndNameThenLogsInAsNewDevicePlayerAndArrivesInCity) {
    // One small bundle is enough to make the client ask before downloading; the other tests here
    // keep the empty manifest and never see that popup.
    const std::string icons = Kestrune::BundleFormat::Encode({{Kestrune::BundleFormat::AssetKind::Sprite, "gold", "64 64"}});
    ServeManifest({{"basepack/icons", icons}});
    ServePreLogin(false, false);
    Boot();

    ASSERT_TRUE(StepUntil([] { return Shown<PopupOneButton>("PopupWithMascote") != nullptr; }));
    app.Advance(1);
    ASSERT_TRUE(ui.Click("Download"));
    ASSERT_TRUE(StepUntil([] { return Shown("PopupSelectHero") != nullptr; }));
    // The event is expected by the time the hero choice opens, and once only. Returning players
    // must not cause it.
    EXPECT_EQ(services.analytics->EventsNamed("FirstTimeInGame").size(), 1u);
    app.Advance(1);
    ASSERT_TRUE(ui.Click("Hero101"));
    ASSERT_TRUE(StepUntil([] { return Shown("PopupPlayerName") != nullptr; }));
    app.Advance(1);
    // A new player can neither close the popup nor reach sign-up from it.
    EXPECT_FALSE(NamePopup()->CloseButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(NamePopup()->SignUpButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(ui.Type("PlayerName", "Odin"));
    ASSERT_TRUE(ui.Click("OK"));
    ASSERT_TRUE(StepUntil([] { return InScene("City"); }));

    // The whole order is fixed: static tables, "api/PreLogin", manifest, bundle, login. The bundle
    // appears twice because a HEAD request, which the server answers with the size alone, comes
    // before the GET; the log writes the method out only for the HEAD.
    EXPECT_EQ(RequestLog(), Nine({"api/PreLogin", "bundle Android", "HEAD bundle basepack/icons", "bundle basepack/icons",
                                  "api/Login"}));
    auto login = Sent("api/Login");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(Str(login[0], "Type"), "FAST");
    EXPECT_EQ(Str(login[0], "newPlayer"), "true");
    EXPECT_EQ(Str(login[0], "PlayerName"), "Odin");
    // The number in the name of the clicked "Hero101" button, sent as a string.
    EXPECT_EQ(Str(login[0], "PlayerWay"), "101");
    // These two values are what lets the next start skip "api/PreLogin", as in the FastWithComics
    // case below.
    EXPECT_EQ(Prefs().GetString("loginType"), "FAST");
    EXPECT_EQ(Prefs().GetString("ComicsCompleted"), "true");
    auto* city = dynamic_cast<Kestrune::CityScene*>(Kestrune::GameController::Instance().scene());
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(Kestrune::Player::Instance().playerName(), "Odin");
}

TEST_F(NewPlayerTest, ShortOrBlankNameIsRefusedWithTheRedMessageAndNothingIsSent) {
    ReachNamePopup();
    // "Odi" is one letter under the minimum of four. The four spaces are long enough by plain
    // count, so they are refused only if blanks don't count as letters. The empty string is the
    // last case.
    for (const char* name : {"Odi", "    ", ""}) {
        SCOPED_TRACE(std::string("name '") + name + "'");
        ASSERT_TRUE(ui.Type("PlayerName", name));
        ASSERT_TRUE(ui.Click("OK"));
        app.Advance(1);
        ASSERT_NE(NamePopup(), nullptr);
        EXPECT_EQ(NamePopup()->AdditionalText->text, kNameRefused);
        EXPECT_EQ(NamePopup()->AdditionalText->color, engine::Color::red());
        EXPECT_TRUE(Sent("api/Login").empty());
    }
    // "Odin" has exactly four letters, the shortest name allowed. It goes into the same popup,
    // which must still work after three refusals, and the single login counted below is this one.
    ASSERT_TRUE(ui.Type("PlayerName", "Odin"));
    ASSERT_TRUE(ui.Click("OK"));
    ASSERT_TRUE(StepUntil([] { return InScene("City"); }));
    EXPECT_EQ(Sent("api/Login").size(), 1u);
}

TEST_F(NewPlayerTest, TakenNameLeavesTheNamePopupOpenForAnotherTry) {
    // Counts the logins answered: the first gets the refusal, each later one a success. The
    // handler keeps a reference to it, so it has to outlive the requests.
    int logins = 0;
    server.On(std::string(kService) + "api/Login", [&logins](const engine::testing::RecordedRequest&) {
        return TestResponse::Json(++logins == 1 ? R"({"Success":"false","error":{"error":"EXIST_PLAYER_NAME"}})"
                                                : LoginAnswer("Odin2"));
    });
    ReachNamePopup();
    ASSERT_TRUE(ui.Type("PlayerName", "Odin"));
    ASSERT_TRUE(ui.Click("OK"));
    // This template is "PopupOneButton", not the "PopUpOneButton" of other alerts. Shown()
    // compares names exactly, so the capital matters.
    ASSERT_TRUE(StepUntil([] { return Shown<PopupOneButton>("PopupOneButton") != nullptr; }));
    app.Advance(1);
    // A refused login must not mark the comics as completed. With that key missing, the next start
    // would ask "api/PreLogin" again.
    EXPECT_EQ(Prefs().GetString("ComicsCompleted"), "");
    ASSERT_TRUE(ui.Click("OK"));  // the alert's button
    // The name popup's button is also labelled "OK", so the alert has to be gone before the next
    // click, or the click could land on the wrong popup.
    app.Advance(2);
    ASSERT_NE(NamePopup(), nullptr);
    ASSERT_TRUE(ui.Type("PlayerName", "Odin2"));
    ASSERT_TRUE(ui.Click("OK"));
    ASSERT_TRUE(StepUntil([] { return InScene("City"); }));
    EXPECT_EQ(Sent("api/Login").size(), 2u);
    EXPECT_EQ(Prefs().GetString("ComicsCompleted"), "true");
}

// A returning player's start, by what an earlier run stored and what "api/PreLogin" answers.
struct ReturningCase {
    const char* name;
    // An empty optional leaves the key unset, which is not the same as storing a value: even a
    // stored "false" for the comics counts as present.
    std::optional<std::string> storedType, storedComics;
    bool savedLogin;  // a stored e-mail and password hash
    std::optional<bool> hasAccount;  // the answer of "api/PreLogin"; none: it must not be asked
    // Wins over the device's language when not empty: "DE" on an English device gives "DE". When
    // it is empty, the device's language decides, and "Ukrainian" gives "RU".
    const char* answerLanguage;
    const char* systemLanguage;
    std::vector<std::string> requests;  // after the nine static downloads
    // The state expected after the start: the two preferences and the configured language. An
    // empty comics value means the key was never written.
    std::string loginType, comics, language;
    bool endsInCity;  // else at the login popup
};

void PrintTo(const ReturningCase& c, std::ostream* os) { *os << c.name; }

class ReturningPlayerTest : public StartupTest, public ::testing::WithParamInterface<ReturningCase> {};

// Everything stored and served has to be in place before Boot(), since the start reads it from
// there on. The request log is then compared as a whole, so a needless "api/PreLogin" fails a case
// just as a missing one does.
TEST_P(ReturningPlayerTest, AsksPreLoginOnlyWhenNeededThenLoadsBundlesAndLogsIn) {
    const ReturningCase& c = GetParam();
    services.device->systemLanguage = c.systemLanguage;
    if (c.storedType) Prefs().SetString("loginType", *c.storedType);
    if (c.storedComics) Prefs().SetString("ComicsCompleted", *c.storedComics);
    // A recognisable value that must reach the server unchanged as "passHash".
    const std::string hash(32, 'a');
    if (c.savedLogin) {
        Prefs().SetString("email", "hilda@example.com");
        // The hash is kept in the credentials store, while the e-mail is an ordinary preference; a
        // saved login needs both.
        Kestrune::Credentials::Current().Set("passHash", hash);
    }
    // Without an expected question no answer is served, so the client can't quietly get by on one.
    if (c.hasAccount) ServePreLogin(*c.hasAccount, true, c.answerLanguage);
    Boot();
    if (c.endsInCity) ASSERT_TRUE(StepUntil([] { return InScene("City"); }));
    else ASSERT_TRUE(StepUntil([] { return Shown("PopupLogin") != nullptr; }));
    // Lets late requests reach the server before the log is compared.
    Settle();

    EXPECT_EQ(RequestLog(), Nine(c.requests));
    EXPECT_EQ(Prefs().GetString("loginType"), c.loginType);
    EXPECT_EQ(Prefs().GetString("ComicsCompleted"), c.comics);
    EXPECT_EQ(Config().Localisation, c.language);
    EXPECT_TRUE(services.analytics->EventsNamed("FirstTimeInGame").empty());
    EXPECT_EQ(Shown("PopupSelectHero"), nullptr);
    auto login = Sent("api/Login");
    // A start that ends at the login popup has sent no login, which the request list above already
    // proves, so there is nothing more to check.
    if (!c.endsInCity) return;
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(Str(login[0], "newPlayer"), "false");
    // The type sent is the one left in the preferences, not always the one stored before: "SLOW"
    // is replaced by "FAST" before the login.
    EXPECT_EQ(Str(login[0], "Type"), c.loginType);
    if (c.savedLogin) {
        EXPECT_EQ(Str(login[0], "email"), "hilda@example.com");
        EXPECT_EQ(Str(login[0], "passHash"), hash);
    }
}

// "api/PreLogin" is skipped only when a known type and some comics value are both stored. In the
// last row the server knows an account but the device has no saved login, so the type becomes
// "FULL", the comics are marked "true", and the player has to log in by hand.
INSTANTIATE_TEST_SUITE_P(
    Stored, ReturningPlayerTest,
    ::testing::Values(
        ReturningCase{"FastWithComics", "FAST", "true", false, std::nullopt, "", "English",
                      {"bundle Android", "api/Login"}, "FAST", "true", "EN", true},
        ReturningCase{"FullWithComicsAndSavedLogin", "FULL", "true", true, std::nullopt, "", "English",
                      {"bundle Android", "api/Login"}, "FULL", "true", "EN", true},
        ReturningCase{"ComicsFalseStillCounts", "FAST", "false", false, std::nullopt, "", "English",
                      {"bundle Android", "api/Login"}, "FAST", "false", "EN", true},
        ReturningCase{"FastWithoutComicsAsks", "FAST", std::nullopt, false, false, "", "Ukrainian",
                      {"api/PreLogin", "bundle Android", "api/Login"}, "FAST", "", "RU", true},
        ReturningCase{"UnknownTypeAsks", "SLOW", "true", false, false, "DE", "English",
                      {"api/PreLogin", "bundle Android", "api/Login"}, "FAST", "true", "DE", true},
        ReturningCase{"AccountWithoutSavedLoginOpensLogin", std::nullopt, std::nullopt, false, true, "", "French",
                      {"api/PreLogin", "bundle Android"}, "FULL", "true", "FR", false}),
    [](const ::testing::TestParamInfo<ReturningCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startup_test
