#pragma once
// The content-bundle folder of the sample server: GET and HEAD (with Content-Length) under
// "/vyr_bundles/2020_bfx/Android/". The bundles are built in memory from the readable listing
// bundles/bundles.txt of the data folder (see bundles/README.md) on the first request, together
// with the manifest bundle "Android" that gives each its hash (MD5 of its bytes).
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Kestrune::Tools {

class SampleServer;

// Bundle name ("Android" for the manifest bundle) to the bundle file's bytes.
using HostedBundles = std::map<std::string, std::string>;
// Builds every bundle of a listing; a line that cannot be read is skipped with a log line.
HostedBundles BuildSampleBundles(std::string_view listing);

// Answers a request under the bundle folder (404 for a name it does not hold) and returns true;
// false, leaving the answer alone, for any other path.
bool ServeBundle(const SampleServer& server, const httplib::Request& req, httplib::Response& res);

}  // namespace Kestrune::Tools
