// kestrune-sample-chat: the sample chat server alone. Without a game server to ask, it accepts
// every login with a numeric player id and names the player after it.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <pthread.h>

#include "tools/chat-server/SampleChatServer.h"

int main(int argc, char** argv) {
    Kestrune::Tools::SampleChatOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--host") options.host = argv[i + 1];
        else if (flag == "--port") options.port = std::atoi(argv[i + 1]);
        else {
            std::cerr << "usage: kestrune-sample-chat [--host H] [--port N]\n";
            return 2;
        }
    }
    options.verify = [](const Kestrune::ChatLoginData& login) -> std::optional<Kestrune::Tools::ChatIdentity> {
        if (login.playerID.empty() || login.playerID.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return Kestrune::Tools::ChatIdentity{"Player" + login.playerID, ""};
    };
    // Blocked before the server's thread starts, so this thread alone takes them.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    Kestrune::Tools::SampleChatServer server(options);
    if (!server.Start()) return 1;
    std::cout << "chat " << server.host() << ":" << server.port() << std::endl;
    int sig = 0;
    sigwait(&set, &sig);
    server.Stop();
    return 0;
}
