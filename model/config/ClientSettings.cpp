/*
 * Gathers the client's settings in layers. The built-in defaults come first, FromEnvironment lays
 * the variables over them, and ApplyArgs then overwrites fields of the same object from the
 * command line. Current holds the one shared instance, so flags take effect for other callers only
 * when applied to that instance. Text that needs checking goes through SetChat and ParseLatencyMs.
 */
#include "model/config/ClientSettings.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace Kestrune {
namespace {

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string item;
    // Empty items are dropped, so "a,,b" gives a and b; blanks around an item stay part of it.
    while (std::getline(ss, item, ','))
        if (!item.empty()) out.push_back(item);
    return out;
}

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to empty text counts as unset, so it can't blank out a default.
    return v && *v ? v : nullptr;
}

}  // namespace

// The first usable base wins: XDG_DATA_HOME, then HOME, then the system's temporary folder. The
// path is only composed here; no folder is created.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = Env("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "kestrune";
    if (const char* home = Env("HOME")) return std::filesystem::path(home) / ".local/share/kestrune";
    return std::filesystem::temp_directory_path() / "kestrune";
}

bool ClientSettings::SetChat(const std::string& hostPort) {
    // Splitting at the last colon lets the host contain colons itself: "::1:45001" gives host
    // "::1" and port 45001.
    auto colon = hostPort.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    char* end = nullptr;
    long port = std::strtol(hostPort.c_str() + colon + 1, &end, 10);
    // "host:" has no digits, so strtol yields 0 and the range check rejects it; "host:80x" stops
    // at the x and fails the first test.
    if (*end != '\0' || port <= 0 || port > 65535) return false;
    // Fields are written only after all checks have passed, which is what keeps the old values on
    // a bad address.
    chatHost = hostPort.substr(0, colon);
    chatPort = int(port);
    chatGiven = true;
    return true;
}

std::optional<int> ClientSettings::ParseLatencyMs(const std::string& text) {
    int ms = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // from_chars stops at the first character it can't use, so the end test rejects "12x", and an
    // overflowing number is reported through ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || ms < 0 || ms > kMaxLatencyMs)
        return std::nullopt;
    return ms;
}

ClientSettings ClientSettings::FromEnvironment() {
    ClientSettings s;
    s.dataDir = DefaultDataDir();
    if (const char* v = Env("KESTRUNE_SERVER")) s.server = v;
    if (const char* v = Env("KESTRUNE_DATA_DIR")) s.dataDir = v;
    if (const char* v = Env("KESTRUNE_REQUEST_SALT")) s.requestSalt = v;
    if (const char* v = Env("KESTRUNE_LOGIN_SALT")) s.loginSalt = v;
    if (const char* v = Env("KESTRUNE_BUNDLE_HOSTS")) s.bundleHosts = SplitList(v);
    if (const char* v = Env("KESTRUNE_CHAT")) s.SetChat(v);
    if (const char* v = Env("KESTRUNE_DEVICE_ID")) s.deviceId = v;
    if (const char* v = Env("KESTRUNE_CHAT_TEST_COMMANDS")) s.chatTestCommands = std::string(v) == "1";
    if (const char* v = Env("KESTRUNE_TEST_SERVER")) s.testServer = v;
    if (const char* v = Env("KESTRUNE_DEVELOPER")) s.developerScenes = std::string(v) == "1";
    if (const char* v = Env("KESTRUNE_SAMPLE_LATENCY_MS")) {
        // On bad text the latency keeps its default, and the message is stored for the caller to
        // act on.
        if (auto ms = ParseLatencyMs(v)) s.sampleLatencyMs = *ms;
        else
            s.environmentError = "KESTRUNE_SAMPLE_LATENCY_MS must be a whole number of milliseconds from 0 to " +
                                 std::to_string(kMaxLatencyMs) + ", not \"" + std::string(v) + "\"";
    }
    return s;
}

// Flags apply from left to right: a repeated flag's last value wins, and flags ahead of a bad one
// stay applied when the error is returned.
std::optional<std::string> ClientSettings::ApplyArgs(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* flag) -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            (void)flag;
            // Advancing i here consumes the value, so the loop goes on with the argument after it.
            return std::string(argv[++i]);
        };
        if (a == "--server") {
            auto v = value("--server");
            if (!v) return "--server needs a URL";
            server = *v;
        } else if (a == "--data-dir") {
            auto v = value("--data-dir");
            if (!v) return "--data-dir needs a folder";
            dataDir = *v;
        } else if (a == "--run-for") {
            auto v = value("--run-for");
            char* end = nullptr;
            double secs = v ? std::strtod(v->c_str(), &end) : -1;
            // The test of v must come first: without a value strtod never ran and end is still
            // null.
            if (!v || *end != '\0' || secs < 0) return "--run-for needs a number of seconds";
            runFor = secs;
        } else if (a == "--chat") {
            auto v = value("--chat");
            if (!v || !SetChat(*v)) return "--chat needs HOST:PORT";
        } else if (a == "--interactive") {
            interactive = true;
        } else if (a == "--developer") {
            developerScenes = true;
        } else {
            return "unknown option " + a;
        }
    }
    return std::nullopt;
}

ClientSettings& ClientSettings::Current() {
    // The environment is read once, on the first call; later changes to the variables aren't seen.
    static ClientSettings current = FromEnvironment();
    return current;
}

}  // namespace Kestrune
