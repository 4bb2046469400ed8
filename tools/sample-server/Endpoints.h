#pragma once
// Registers every endpoint the sample server answers; each feature adds its handlers here.
namespace Kestrune::Tools {
class SampleServer;
void RegisterSampleEndpoints(SampleServer& server);
}  // namespace Kestrune::Tools
