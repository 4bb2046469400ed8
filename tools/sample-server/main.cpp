// kestrune-sample-server: the sample game server on its own, for running the client against it.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "model/config/ClientSettings.h"
#include "tools/sample-server/SampleServer.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    auto settings = Kestrune::ClientSettings::FromEnvironment();
    Kestrune::Tools::SampleServerOptions options;
    options.requestSalt = settings.requestSalt;
    options.loginSalt = settings.loginSalt;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) options.port = std::atoi(argv[++i]);
        else if (a == "--host" && i + 1 < argc) options.host = argv[++i];
        else if (a == "--data" && i + 1 < argc) options.dataDir = argv[++i];
        else {
            std::cerr << "usage: kestrune-sample-server [--host H] [--port N] [--data DIR]\n";
            return 2;
        }
    }
    Kestrune::Tools::SampleServer server(options);
    if (!server.Start()) return 1;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << "sample server listening on " << server.baseUrl() << std::endl;
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    std::cout << "sample server stopped" << std::endl;
    return 0;
}
