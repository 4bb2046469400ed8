// "api/PreLogin" answered with an HTTP error status: its answer has no Success, so the status is
// the failure. The start stays at the reconnect alert instead of taking the device for a new one.
#include "tests/core/startup/StartupFixture.h"

namespace startup_test {
namespace {

struct FailedPreLogin {
    const char* name;
    int status;
    const char* message;
    bool startsOver;  // "Reconnect" reloads "Loading", else it sends the same request again
};

void PrintTo(const FailedPreLogin& f, std::ostream* os) { *os << f.name; }

class PreLoginFailureTest : public StartupTest, public ::testing::WithParamInterface<FailedPreLogin> {};

TEST_P(PreLoginFailureTest, ErrorStatusWithAJsonBodyStopsAtTheReconnectAlertNotAtTheHeroChoice) {
    const FailedPreLogin& c = GetParam();
    const std::string body = R"({"HasAccount":false,"HasCharacter":false,"Localization":""})";
    server.On(std::string(kService) + "api/PreLogin", TestResponse::Json(body, c.status));
    Boot();
    ASSERT_TRUE(StepUntil([] { return Shown<PopupOneButton>("PopUpOneButton") || Shown("PopupSelectHero"); }));
    Settle();

    EXPECT_EQ(Shown("PopupSelectHero"), nullptr);
    auto* alert = Shown<PopupOneButton>("PopUpOneButton");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Message->text, c.message);
    EXPECT_FALSE(Prefs().HasKey("loginType"));
    EXPECT_EQ(RequestLog(), Nine({"api/PreLogin"}));

    ServePreLogin(false, true);
    ASSERT_TRUE(ui.Click("Reconnect"));
    ASSERT_TRUE(StepUntil([] { return InScene("City"); }));
    const std::vector<std::string> then = {"api/PreLogin", "bundle Android", "api/Login"};
    std::vector<std::string> expected = Nine({"api/PreLogin"});
    for (const auto& r : c.startsOver ? Nine(then) : then) expected.push_back(r);
    EXPECT_EQ(RequestLog(), expected);
    EXPECT_EQ(Prefs().GetString("loginType"), "FAST");
}

INSTANTIATE_TEST_SUITE_P(
    Status, PreLoginFailureTest,
    ::testing::Values(
        FailedPreLogin{"ServerFault", 503, "Something went wrong... Please reconnect and try again later.", true},
        FailedPreLogin{"NotFound", 404, "Cannot connect to server... Please try reconnect.", false}),
    [](const ::testing::TestParamInfo<FailedPreLogin>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startup_test
