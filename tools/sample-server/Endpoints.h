#pragma once
// Registers every endpoint the sample server answers; each feature adds its handlers here.
namespace kestrune::tools {
class SampleServer;
void RegisterSampleEndpoints(SampleServer& server);
}  // namespace kestrune::tools
