// Start-up never goes on without the static data: a failed download keeps the client at an alert
// whose "Reconnect" starts over in "Loading".
#include "tests/core/startup/StartupFixture.h"

namespace startup_test {
namespace {

// One way for the download to go wrong; the name ends up in the test's own name, the answer is
// what the server gives for the static data.
struct FailedDownload {
    const char* name;
    engine::testing::TestResponse answer;  // of "MakeTeams.do"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailedDownload; without it failures would not show the case by name.
void PrintTo(const FailedDownload& f, std::ostream* os) { *os << f.name; }

class StaticDataFailureTest : public StartupTest, public ::testing::WithParamInterface<FailedDownload> {};

TEST_P(StaticDataFailureTest, StaticDataFailureStaysAtTheGetAlertAndReconnectStartsOver) {
    server.On(std::string(kService) + "MakeTeams.do", GetParam().answer);
    ServePreLogin(false, true);
    Boot();
    ASSERT_TRUE(StepUntil([] { return Shown<PopupOneButton>("PopUpOneButton") != nullptr; }));
    Settle();
    // The extra time after settling gives a start-up that went on behind the alert the chance to
    // send a request, which the log below would then show.
    app.Advance(10);

    EXPECT_EQ(RequestLog(), Nine({}));  // no pre-login, no bundles, no login
    EXPECT_TRUE(InScene("Loading"));
    auto* loading = dynamic_cast<Kestrune::LoadingScene*>(Kestrune::GameController::Instance().scene());
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->staticDataLoaded);
    auto* alert = Shown<PopupOneButton>("PopUpOneButton");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Message->text, "Cannot connect to server... Please try reconnect.");
    EXPECT_EQ(ui.VisibleButtons(alert->gameObject()), std::vector<std::string>{"Reconnect"}) << "no other way on";

    // The good answer must be in place before the click, or the second attempt would end at the
    // alert again.
    server.On(std::string(kService) + "MakeTeams.do", TestResponse::Json(ReadSample("static/MakeTeams.do.json")));
    ASSERT_TRUE(ui.Click("Reconnect"));
    ASSERT_TRUE(StepUntil([] { return InScene("City"); }));
    // The log is not cleared between the attempts, so the expected list nests Nine: the failed
    // run's requests, then those of the full run.
    std::vector<std::string> again = Nine(Nine({"api/PreLogin", "bundle Android", "api/Login"}));
    EXPECT_EQ(RequestLog(), again);
}

// ServerError has a body that parses, so the status 500 alone must count as a failure. The names
// become part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Download, StaticDataFailureTest,
    ::testing::Values(FailedDownload{"ServerError", engine::testing::TestResponse::Json("{}", 500)},
                      FailedDownload{"Dropped", engine::testing::TestResponse::Dropped()},
                      FailedDownload{"UnreadableBody", engine::testing::TestResponse::Json("not json")}),
    [](const ::testing::TestParamInfo<FailedDownload>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startup_test
