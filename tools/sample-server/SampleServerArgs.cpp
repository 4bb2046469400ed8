/*
 * Fills SampleServerOptions from two sources: the client's settings, for the server it runs in
 * process, and a command line read in pairs of flag and value.
 */
#include "tools/sample-server/SampleServerArgs.h"

#include <charconv>

namespace Kestrune::Tools {

// The port stays 0 and stateFolder empty, so unless the caller sets them the server takes any free
// port and keeps its players in memory.
SampleServerOptions SampleOptionsFor(const ClientSettings& settings) {
    SampleServerOptions options;
    options.requestSalt = settings.requestSalt;
    options.loginSalt = settings.loginSalt;
    options.latencyMs = settings.sampleLatencyMs;
    return options;
}

std::optional<std::string> ApplySampleServerArgs(const std::vector<std::string>& args, SampleServerOptions& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const bool known = flag == "--port" || flag == "--host" || flag == "--data" || flag == "--state" || flag == "--latency";
        // Tested before the value is looked for, so a misspelt last flag is reported as unknown
        // and not as lacking a value.
        if (!known) return "unknown option " + flag;
        if (i + 1 >= args.size()) return flag + " needs a value";
        const std::string& value = args[++i];
        if (flag == "--host") {
            options.host = value;
        } else if (flag == "--data") {
            options.dataDir = value;
        } else if (flag == "--state") {
            options.stateFolder = value;
        } else if (flag == "--port") {
            int port = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            // from_chars stops at the first character that does not fit a number, so end must
            // reach the end of the text: "80x" parses as 80 and is refused here, as are "-1" and
            // "70000".
            if (value.empty() || ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535)
                return "--port must be a port number from 0 (any free port) to 65535, not \"" + value + "\"";
            options.port = port;
        } else {
            auto ms = ClientSettings::ParseLatencyMs(value);
            if (!ms)
                return "--latency must be a whole number of milliseconds from 0 to " +
                       std::to_string(ClientSettings::kMaxLatencyMs) + ", not \"" + value + "\"";
            options.latencyMs = *ms;
        }
    }
    return std::nullopt;
}

}  // namespace Kestrune::Tools
