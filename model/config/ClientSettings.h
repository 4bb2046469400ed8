#pragma once
// What the system leaves to the implementer: addresses, salts, hosts, ids. Defaults live here;
// environment variables override them and `kestrune` flags override those.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Kestrune {

struct ClientSettings {
    // Production address of the game server: scheme and host (and port), e.g. "https://game.example".
    // Empty: the app starts the bundled sample server and uses it.
    std::string server;                            // KESTRUNE_SERVER, --server URL
    std::filesystem::path dataDir;                 // KESTRUNE_DATA_DIR, --data-dir DIR
    std::string requestSalt = "Kx7vQ2pL9xW4mR6tB3nZ";  // KESTRUNE_REQUEST_SALT (20 characters)
    std::string loginSalt = "Hq8sT3vL5nP2d";           // KESTRUNE_LOGIN_SALT (13 characters)
    std::vector<std::string> bundleHosts;          // KESTRUNE_BUNDLE_HOSTS, comma-separated (none: the server)
    std::string chatHost = "127.0.0.1";            // KESTRUNE_CHAT host:port
    int chatPort = 45001;
    bool chatGiven = false;                        // a chat address was set (else the app runs the sample one)
    // The chat's two commands that switch to the test game server act only when this is set.
    bool chatTestCommands = false;                 // KESTRUNE_CHAT_TEST_COMMANDS=1
    std::string testModeOnCommand = "*tester";     // seven characters, the first an asterisk
    std::string testModeOffCommand = "*player";
    std::string testServer;                        // KESTRUNE_TEST_SERVER (empty: http://<server host>/Five)
    std::string deviceId;                          // KESTRUNE_DEVICE_ID (empty: generated once)
    std::string facebookPageLink = "https://www.facebook.com/kestrune.game";  // the game's social pages
    std::string vkPageLink = "https://vk.com/kestrune_game";
    std::string storePageLink = "https://play.google.com/store/apps/details?id=com.kestrune.client";  // update offer
    std::string gameAdsId = "3581209";             // the ad network's game id (7 digits)
    int sampleLatencyMs = 0;                       // KESTRUNE_SAMPLE_LATENCY_MS: the in-process sample server's wait before each answer
    double runFor = -1;                            // --run-for SECONDS (headless run length)
    bool interactive = false;                      // --interactive
    // The developer screens (the city's battle test, the developer scene) show only when this is
    // set; only then may the developer scene be shown while nobody is logged in.
    bool developerScenes = false;                  // KESTRUNE_DEVELOPER=1, --developer

    // A variable that does not read, said for the user; the app refuses to start with one.
    std::optional<std::string> environmentError;

    // Defaults overridden by the environment.
    static ClientSettings FromEnvironment();
    // A whole number of milliseconds from 0 to kMaxLatencyMs; nothing for any other text.
    static std::optional<int> ParseLatencyMs(const std::string& text);
    static constexpr int kMaxLatencyMs = 60000;
    // Applies command-line flags; returns an error text for a bad one.
    std::optional<std::string> ApplyArgs(int argc, char** argv);
    // A bad "host:port" leaves the values as they were and returns false.
    bool SetChat(const std::string& hostPort);

    // The settings in use; the app and test fixtures set them before the game starts.
    static ClientSettings& Current();
};

std::filesystem::path DefaultDataDir();

}  // namespace Kestrune
