#pragma once
// The bundled sample game server (a development tool). It speaks the game server's protocol on
// loopback: static-data GETs under the service path, signed multipart POSTs whose "hash" section
// is checked against the request salt, and the content-bundle folder. Endpoint handlers are added
// per feature; each answers from the data files and a small per-server game state.
//
// Runs its HTTP server on threads of its own; handlers run one at a time. The latency wait comes
// before the handler and outside its lock, so answers to requests in flight together overlap.
#include <boost/json.hpp>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <optional>
#include <thread>

#include "tools/chat-server/SampleChatServer.h"

namespace Kestrune::Tools {

class SampleStateFile;

struct SampleServerOptions {
    std::filesystem::path dataDir;  // empty: the sample-data folder of the source tree
    std::string requestSalt;        // must equal the client's
    std::string loginSalt;          // must equal the client's
    std::string host = "127.0.0.1";
    int port = 0;                   // 0: any free port
    std::string servicePath = "/Skarvel/";
    int latencyMs = 0;              // every answer waits this long first, as over a slow network
    // The data folder that keeps the players (SampleStateFile), loaded at construction and saved
    // after every request that changed them; empty: they live in memory only.
    std::filesystem::path stateFolder;
    // The chat server the login answer names.
    std::string chatHost = "127.0.0.1";
    int chatPort = 45001;
};

// The answer of a POST handler: an HTTP status and a JSON body.
struct SampleAnswer {
    int status = 200;
    std::string body;
};

class SampleServer {
public:
    // A POST handler gets the parsed "data" object of the request.
    using PostHandler = std::function<SampleAnswer(const boost::json::object& data, SampleServer& server)>;

    explicit SampleServer(SampleServerOptions options);
    ~SampleServer();
    SampleServer(const SampleServer&) = delete;
    SampleServer& operator=(const SampleServer&) = delete;

    bool Start();  // false (with a log line) when the port cannot be bound
    void Stop();
    int port() const { return port_; }
    std::string baseUrl() const;  // "http://HOST:PORT", the production address the client is given

    // Registers a POST endpoint by its name as the client writes it without a leading "/"
    // ("api/Login", "ShowGuildData.do"); both forms ("api/X" and "/api/X") reach it.
    void OnPost(const std::string& endpoint, PostHandler handler);

    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    const SampleServerOptions& options() const { return options_; }
    // A data file's text; empty when missing.
    std::string ReadDataFile(const std::filesystem::path& relative) const;

    // Per-server state for handlers (guarded: handlers run one at a time).
    boost::json::object& state() { return state_; }

    // Who a chat login is: a player whose device or saved e-mail login matches; nothing when
    // neither does. Any thread (takes the handlers' lock).
    std::optional<ChatIdentity> ChatPlayer(const ChatLoginData& login);

    // Requests answered so far, by endpoint name, for tools and benchmarks.
    int RequestCount(const std::string& endpoint) const;
    // Every request answered so far, of any kind (bundle GETs and HEADs included).
    int AnswerCount() const { return answered_; }

private:
    void WaitLatency() const;  // on the answering thread, before any lock

    struct Impl;
    std::unique_ptr<Impl> impl_;
    SampleServerOptions options_;
    std::map<std::string, PostHandler> handlers_;
    boost::json::object state_;
    std::unique_ptr<SampleStateFile> stateFile_;
    mutable std::mutex mutex_;
    std::map<std::string, int> counts_;
    std::atomic<int> answered_{0};
    std::thread thread_;
    int port_ = 0;
    friend struct SampleServerRoutes;
};

// The default folder of the data files (the source tree's tools/sample-data).
std::filesystem::path DefaultSampleDataDir();

}  // namespace Kestrune::Tools
