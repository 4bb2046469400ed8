// kestrune-sample-server: the sample game server on its own, for running the client against it.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "model/config/ClientSettings.h"
#include "tools/sample-server/SampleServer.h"
#include "tools/sample-server/SampleServerArgs.h"

namespace {
// A signal handler may write little more than a flag of this type; the waiting and the shutdown
// stay in main.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    auto settings = Kestrune::ClientSettings::FromEnvironment();
    Kestrune::Tools::SampleServerOptions options;
    // Both salts come from the same settings the client reads, so the two sides agree when run in
    // the same environment.
    options.requestSalt = settings.requestSalt;
    options.loginSalt = settings.loginSalt;
    // The range skips the program name. Bad arguments exit with 2, a failed start with 1.
    if (auto error = Kestrune::Tools::ApplySampleServerArgs({argv + 1, argv + argc}, options)) {
        std::cerr << *error << "\n" << Kestrune::Tools::kSampleServerUsage;
        return 2;
    }
    Kestrune::Tools::SampleServer server(options);
    if (!server.Start()) return 1;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (options.latencyMs > 0) std::cout << "every answer waits " << options.latencyMs << " ms first\n";
    std::cout << "sample server listening on " << server.baseUrl() << std::endl;
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Reached within about 100 ms of a signal, the length of one sleep in the loop.
    server.Stop();
    std::cout << "sample server stopped" << std::endl;
    return 0;
}
