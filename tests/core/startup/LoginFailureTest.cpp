// A returning player's login that fails with an error the login handling has no reaction for: the
// error popup, then the login popup, from which the player gets on to the city.
#include <ostream>

#include "core/login/PopupLogin.h"
#include "engine/ui/UiQuery.h"
#include "tests/core/startup/StartupFixture.h"

namespace startup_test {
namespace {

// The rows cross two things: an ordinary or an error HTTP status, and a body with a readable
// "Error" text or only a nested error code. With no text to show, the code itself is the message,
// as in "PLAYER_BANNED".
struct FailedLogin {
    const char* name;
    int status;
    const char* body;
    const char* shown;  // the error popup's message
};

// googletest finds this by argument-dependent lookup and prints the row's name instead of the
// struct's raw bytes.
void PrintTo(const FailedLogin& f, std::ostream* os) { *os << f.name; }

class LoginFailureTest : public StartupTest, public ::testing::WithParamInterface<FailedLogin> {};

TEST_P(LoginFailureTest, ReturningPlayerGetsTheLoginPopupAfterTheErrorPopupAndFromItTheCity) {
    const FailedLogin& c = GetParam();
    // With both preferences stored the client logs in without asking "api/PreLogin", which this
    // test does not serve.
    Prefs().SetString("loginType", "FAST");
    Prefs().SetString("ComicsCompleted", "true");
    server.On(std::string(kService) + "api/Login", TestResponse::Json(c.body, c.status));
    Boot();
    ASSERT_TRUE(StepUntil([] { return Shown<PopupOneButton>("PopUpOneButton") != nullptr; }));
    // The extra seconds give a login popup opened too early time to appear, so its absence below
    // means something.
    Settle();

    EXPECT_EQ(Shown<PopupOneButton>("PopUpOneButton")->Message->text, c.shown);
    EXPECT_EQ(Shown("PopupLogin"), nullptr) << "the login popup waits for the error popup";
    ASSERT_TRUE(ui.Click("OK"));
    ASSERT_TRUE(StepUntil([] { return Shown("PopupLogin") != nullptr; }));
    app.Advance(1);
    EXPECT_TRUE(InScene("Loading"));
    EXPECT_EQ(Shown<PopupOneButton>("PopUpOneButton"), nullptr);
    auto* login = Shown<PopupLogin>("PopupLogin");
    // An empty reason means the button can be clicked, so nothing left of the error popup covers
    // it.
    EXPECT_EQ(engine::UiQuery::WhyNotClickable(login->loginButton->gameObject()), "");

    // Replaces the failing answer only now, after the first login has used it.
    server.On(std::string(kService) + "api/Login", TestResponse::Json(LoginAnswer("Hilda")));
    ASSERT_TRUE(ui.Type("UsernameInputField", "hilda@example.com"));
    ASSERT_TRUE(ui.Type("PasswordInputField", "secret"));
    ASSERT_TRUE(ui.Click("Log in"));
    ASSERT_TRUE(StepUntil([] { return InScene("City"); }));
    auto sent = Sent("api/Login");
    // Exactly two: the automatic login of the stored type "FAST", then the popup's "FULL" one.
    // Dismissing the error must not send the first again.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Str(sent[0], "Type"), "FAST");
    EXPECT_EQ(Str(sent[1], "Type"), "FULL");
    EXPECT_EQ(Str(sent[1], "email"), "hilda@example.com");
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, LoginFailureTest,
    ::testing::Values(
        FailedLogin{"ErrorText", 200, R"({"Success":"false","Error":"Server is busy","ErrorCode":"BUSY"})",
                    "Server is busy"},
        FailedLogin{"UnknownErrorCode", 200, R"({"Success":"false","error":{"error":"PLAYER_BANNED"}})",
                    "PLAYER_BANNED"},
        FailedLogin{"ServerFaultStatus", 500, R"({"Success":"false","Error":"Database down"})", "Database down"},
        FailedLogin{"ClientErrorStatus", 403, R"({"Success":"false","error":{"error":"FORBIDDEN"}})",
                    "FORBIDDEN"}),
    [](const ::testing::TestParamInfo<FailedLogin>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startup_test
