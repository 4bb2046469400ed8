// Start-up from the game server's address alone: without bundle hosts the bundles come from the
// game server, and a trailing slash on the address changes no request path.
#include "tests/core/startup/StartupFixture.h"

namespace startup_test {
namespace {

struct AddressCase {
    const char* name;
    const char* trailing;  // appended to the server's address
    bool bundleHosts;      // else none is set
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class ServerAddressTest : public StartupTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(ServerAddressTest, ReturningPlayerReachesTheCityWithTheServerAddressGiven) {
    auto& settings = Kestrune::ClientSettings::Current();
    settings.server = server.baseUrl() + GetParam().trailing;
    if (!GetParam().bundleHosts) settings.bundleHosts.clear();
    Prefs().SetString("loginType", "FAST");
    Prefs().SetString("ComicsCompleted", "true");
    Boot();
    ASSERT_TRUE(StepUntil([] { return InScene("City") || Shown<PopupOneButton>("PopUpOneButton"); }));
    Settle();

    EXPECT_TRUE(InScene("City"));
    EXPECT_EQ(Shown<PopupOneButton>("PopUpOneButton"), nullptr);
    EXPECT_EQ(RequestLog(), Nine({"bundle Android", "api/Login"}));
}

INSTANTIATE_TEST_SUITE_P(
    Given, ServerAddressTest,
    ::testing::Values(AddressCase{"ServerOnly", "", false}, AddressCase{"TrailingSlash", "/", true},
                      AddressCase{"TrailingSlashesServerOnly", "//", false}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startup_test
