#include "tools/sample-server/Endpoints.h"

#include "tools/sample-server/SampleServer.h"

namespace kestrune::tools {

void RegisterSampleEndpoints(SampleServer& server) {
    (void)server;  // static data is served from files; POST endpoints arrive with their features
}

}  // namespace kestrune::tools
