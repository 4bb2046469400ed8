// The sample server's latency: read from the client settings or the server's own flag, refused with
// a message when it does not read, and carried into the server the client starts.
#include "tools/sample-server/SampleServerArgs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Kestrune::ClientSettings;
using Kestrune::Tools::ApplySampleServerArgs;
using Kestrune::Tools::SampleServer;
using Kestrune::Tools::SampleServerOptions;

// Sets one environment variable for the test's length.
class ScopedEnv {
public:
    // Replaces a value that is already set. The name is kept as a pointer, so it must outlive the
    // object, as a literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    // Removes the variable; an earlier value is not put back.
    ~ScopedEnv() { ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
};

// The range includes both ends, 0 and 60000. The whole text must be the number: "100ms" and " 100"
// are refused instead of being read as 100. "99999999999" does not fit a 32-bit int and must be
// refused, not wrapped.
TEST(SampleLatencyTest, ReadsWholeMillisecondsInRangeOnly) {
    const struct {
        const char* text;
        std::optional<int> ms;
    } cases[] = {
        {"0", 0},           {"100", 100},          {"60000", 60000},  {"60001", std::nullopt},
        {"-1", std::nullopt}, {"", std::nullopt},  {"abc", std::nullopt}, {"100ms", std::nullopt},
        {" 100", std::nullopt}, {"1.5", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ClientSettings::ParseLatencyMs(c.text), c.ms) << '"' << c.text << '"';
}

// Follows the value through each step: the variable, the client settings, the options made from
// them and the server built from those. The server is never started, since its options can be read
// once it is constructed.
TEST(SampleLatencyTest, EnvironmentSettingReachesTheInProcessServer) {
    ScopedEnv latency("KESTRUNE_SAMPLE_LATENCY_MS", "250");
    ClientSettings settings = ClientSettings::FromEnvironment();
    EXPECT_FALSE(settings.environmentError);
    EXPECT_EQ(settings.sampleLatencyMs, 250);
    SampleServer server(Kestrune::Tools::SampleOptionsFor(settings));
    EXPECT_EQ(server.options().latencyMs, 250);
    EXPECT_EQ(server.options().requestSalt, settings.requestSalt);
}

TEST(SampleLatencyTest, UnreadableEnvironmentSettingIsRefusedByName) {
    ScopedEnv latency("KESTRUNE_SAMPLE_LATENCY_MS", "slow");
    ClientSettings settings = ClientSettings::FromEnvironment();
    // Has to stop the test on failure, because the next lines dereference the optional error.
    ASSERT_TRUE(settings.environmentError);
    EXPECT_NE(settings.environmentError->find("KESTRUNE_SAMPLE_LATENCY_MS"), std::string::npos);
    EXPECT_NE(settings.environmentError->find("\"slow\""), std::string::npos);
    EXPECT_EQ(settings.sampleLatencyMs, 0);
}

// The variable is cleared first, as the shell that runs the tests may have set it.
TEST(SampleLatencyTest, NoSettingMeansNoWait) {
    ::unsetenv("KESTRUNE_SAMPLE_LATENCY_MS");
    ClientSettings settings = ClientSettings::FromEnvironment();
    EXPECT_FALSE(settings.environmentError);
    EXPECT_EQ(Kestrune::Tools::SampleOptionsFor(settings).latencyMs, 0);
}

TEST(SampleServerArgsTest, FlagsSetTheirOptions) {
    SampleServerOptions options;
    // The result is an optional error text, so false means that all flags were accepted; the
    // values are written into the options passed in.
    EXPECT_FALSE(ApplySampleServerArgs({"--latency", "100", "--port", "8123", "--host", "0.0.0.0", "--data", "/d"}, options));
    EXPECT_EQ(options.latencyMs, 100);
    EXPECT_EQ(options.port, 8123);
    EXPECT_EQ(options.host, "0.0.0.0");
    EXPECT_EQ(options.dataDir, "/d");
}

// Each text is a fragment the error must contain. Port 70000 lies above 65535, the highest there
// is, and "80x" shows that a number followed by other characters is not cut short.
TEST(SampleServerArgsTest, BadFlagsAreRefusedWithWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--latency"}, "--latency needs a value"},
        {{"--latency", "-5"}, "--latency must be a whole number of milliseconds from 0 to 60000, not \"-5\""},
        {{"--latency", "fast"}, "not \"fast\""},
        {{"--latency", "60001"}, "not \"60001\""},
        {{"--port", "70000"}, "--port must be a port number"},
        {{"--port", "80x"}, "not \"80x\""},
        {{"--slow"}, "unknown option --slow"},
    };
    for (const auto& c : cases) {
        // Fresh options for each case, so that the latency of 0 checked below shows that a refused
        // value was not stored.
        SampleServerOptions options;
        auto error = ApplySampleServerArgs(c.args, options);
        ASSERT_TRUE(error) << c.args.front();
        EXPECT_NE(error->find(c.says), std::string::npos) << *error;
        EXPECT_EQ(options.latencyMs, 0);
    }
}

}  // namespace
