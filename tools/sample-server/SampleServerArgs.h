#pragma once
// The sample server's options as the client starts it in process (from the client settings) and as
// kestrune-sample-server takes them from its command line.
#include <optional>
#include <string>
#include <vector>

#include "model/config/ClientSettings.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {

inline constexpr const char* kSampleServerUsage =
    "usage: kestrune-sample-server [--host H] [--port N] [--data DIR] [--state DIR] [--latency MS]\n"
    "  --state DIR   keep the players in DIR/sample-server-state.json (default: in memory only)\n"
    "  --latency MS  every answer waits MS milliseconds first (0 to 60000; default 0)\n";

// The in-process server: the client's salts and the latency setting.
SampleServerOptions SampleOptionsFor(const ClientSettings& settings);

// Applies the flags (without the program name) to `options`; returns what is wrong with a bad one,
// leaving the options of the flags before it applied.
std::optional<std::string> ApplySampleServerArgs(const std::vector<std::string>& args, SampleServerOptions& options);

}  // namespace Kestrune::Tools
