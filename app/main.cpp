// kestrune: the game client. Runs the frame loop in real time, prints the screen log on standard
// output and the debug log on standard error.
#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include "app/Commands.h"
#include "app/Console.h"
#include "app/PlayerActions.h"
#include "app/Registration.h"
#include "app/ScreenLog.h"
#include "core/controller/GameController.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFolder.h"
#include "model/config/ClientSettings.h"
#include "tools/chat-server/SampleChatServer.h"
#include "tools/sample-server/SampleServer.h"
#include "tools/sample-server/SampleServerArgs.h"

namespace {

// Takes the command list from Commands::kList, so the usage text and the refusals of Commands name
// the same commands.
const std::string kUsage = std::string(
    "usage: kestrune [--server URL] [--chat HOST:PORT] [--data-dir DIR] [--run-for SECONDS] [--interactive] [--developer]\n"
    "interactive commands: ") + Kestrune::App::Commands::kList + "\n";

// Installs the offline platform services, registers the built-in templates and scenes and loads
// the entry scene.
void StartGame(const Kestrune::ClientSettings& settings) {
    engine::DataFolder(settings.dataDir).RemoveStaleTemporaries();  // of writes cut short by a kill
    engine::services::LocalServicesOptions services;
    services.dataDir = settings.dataDir;
    services.device.deviceId = settings.deviceId;
    engine::services::Services::Current().UseLocal(services);
    // Has to come before the load request below, which refers to the scene by name.
    Kestrune::App::RegisterGame();
    Kestrune::GameController::Instance();
    Plumwick::Game::Common::NotificationSystem::Instance();
    engine::SceneManager::LoadSceneAsync("Loading");
}

}  // namespace

int main(int argc, char** argv) {
    auto& settings = Kestrune::ClientSettings::Current();
    if (auto error = settings.ApplyArgs(argc, argv)) {
        std::cerr << *error << "\n" << kUsage;
        return 2;
    }
    // Bad arguments and a bad environment both exit with 2; a server that fails to start exits
    // with 1.
    if (settings.environmentError) {
        std::cerr << *settings.environmentError << "\n";
        return 2;
    }

    // With neither a game server nor a chat server given, a chat server runs in-process; the sample game server's login names it.
    std::unique_ptr<Kestrune::Tools::SampleChatServer> chat;
    // Links the chat server to the sample game server, which is created later because its options
    // need the chat host and port. The pointer stays null until that server has started. It is
    // atomic, so the login check can read it from whichever thread runs it.
    std::atomic<Kestrune::Tools::SampleServer*> chatAccounts{nullptr};
    if (!settings.chatGiven && settings.server.empty()) {
        Kestrune::Tools::SampleChatOptions chatOptions;
        chatOptions.verify = [&chatAccounts](const Kestrune::ChatLoginData& login)
            -> std::optional<Kestrune::Tools::ChatIdentity> {
            Kestrune::Tools::SampleServer* accounts = chatAccounts.load();
            // Until the game server is up there are no accounts to check against, and the login is
            // turned down.
            if (!accounts) return std::nullopt;
            return accounts->ChatPlayer(login);
        };
        chat = std::make_unique<Kestrune::Tools::SampleChatServer>(chatOptions);
        if (!chat->Start()) return 1;
        // The server's actual host and port go back into the settings, from where the sample game
        // server's options take them.
        settings.chatHost = chat->host();
        settings.chatPort = chat->port();
        engine::Log::Write("Started the sample chat server at " + chat->host() + ":" + std::to_string(chat->port()));
    }

    std::unique_ptr<Kestrune::Tools::SampleServer> sample;
    if (settings.server.empty()) {
        auto options = Kestrune::Tools::SampleOptionsFor(settings);
        options.chatHost = settings.chatHost;
        options.chatPort = settings.chatPort;
        // It keeps its players in the data folder, as a real game server would keep them.
        options.stateFolder = settings.dataDir;
        sample = std::make_unique<Kestrune::Tools::SampleServer>(options);
        if (!sample->Start()) return 1;
        // From here on chat logins can be checked.
        chatAccounts = sample.get();
        // The client now has an address to talk to. This also makes settings.server non-empty, so
        // the chat test above must run before it.
        settings.server = sample->baseUrl();
        engine::Log::Write("Started the sample game server at " + settings.server +
                           (settings.sampleLatencyMs > 0
                                ? ", answering after " + std::to_string(settings.sampleLatencyMs) + " ms"
                                : std::string()));
    }

    {
        // The block ends the application and the objects that use it before the servers are
        // stopped. Its locals go in reverse order, so app outlives commands, actions and screen.
        engine::Application app;
        app.targetFrameRate = 30;
        StartGame(settings);
        Kestrune::App::ScreenLog screen(std::cout);
        Kestrune::App::Console console;
        Kestrune::App::PlayerActions actions(std::cout);
        Kestrune::App::Commands commands(std::cout, screen, actions);
        auto started = std::chrono::steady_clock::now();

        // Returning false ends the loop. Polling the screen first means that changes from the last
        // frame are printed even when this call ends the run.
        app.Run([&] {
            screen.Poll();
            // A negative runFor means no time limit. The steady clock is used so that changes to
            // the system time do not shorten or lengthen the run.
            if (settings.runFor >= 0) {
                double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                if (elapsed >= settings.runFor) return false;
            }
            if (!settings.interactive || commands.quit()) return !commands.quit();
            // Busy moves the current click, typing or drag on by one step, so it must be called
            // each frame. No further line is read until the action has finished and the wait is
            // over; input meanwhile stays queued.
            if (actions.Busy() || engine::Time::unscaledTime < commands.waitUntil()) return true;
            auto line = console.Poll();
            // The end of input ends the run only without a time limit: with --run-for 30 the game
            // goes on to 30 seconds. The last command is not cut short, because this line is
            // reached only after Busy and the wait let it through.
            if (!line) return !(console.eof() && settings.runFor < 0);
            commands.Run(*line, engine::Time::unscaledTime);
            return !commands.quit();
        });
    }
    // The chat server stops first, since its login check calls into the sample game server.
    if (chat) chat->Stop();
    if (sample) sample->Stop();
    return 0;
}
