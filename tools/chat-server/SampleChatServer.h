#pragma once
// The bundled sample chat server (a development tool): the chat's line protocol on TCP, one
// compact JSON object per line, on a thread of its own. A new connection is asked to log in
// ("DO_LOGIN"); a login the verifier accepts gets "LOGIN_ALRIGHT", any other is closed. Only a
// logged-in connection may send chat messages: each goes, with the sender's name and id as the
// server knows them, to every logged-in connection, the sender's included. "SHOW_CHANNELS" is
// answered with "AVALIABLE_CHANNELS"; "PING" keeps the link and needs no answer.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/ChatRecords.h"

namespace Kestrune::Tools {

struct ChatIdentity {
    std::string name;
    std::string graphic;  // the avatar's art name
};

struct SampleChatOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::vector<std::string> channels{"EN", "RU", "DE", "FR"};
    // A connection whose unsent lines pass this many bytes (a reader that fell behind) is closed,
    // with a log line, so one slow reader cannot make the server hold every message for it.
    size_t maxQueuedBytes = 1 << 20;
    // Who a login is; nothing refuses it. Runs on the server's thread.
    std::function<std::optional<ChatIdentity>(const ChatLoginData&)> verify;
};

class SampleChatServer {
public:
    explicit SampleChatServer(SampleChatOptions options);
    ~SampleChatServer();
    SampleChatServer(const SampleChatServer&) = delete;
    SampleChatServer& operator=(const SampleChatServer&) = delete;

    bool Start();  // false (with a log line) when the port cannot be bound
    void Stop();
    std::string host() const { return options_.host; }
    uint16_t port() const { return port_; }

    // The reply lines to one client line, for the connection's state (exposed for the fuzz target
    // and tests): `identity` is set by an accepted login; `broadcast` gets a chat message for all.
    struct Session {
        std::optional<ChatIdentity> identity;
        std::string playerId;
        bool close = false;
    };
    std::vector<std::string> Handle(Session& session, const std::string& line, std::optional<std::string>& broadcast) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    SampleChatOptions options_;
    uint16_t port_ = 0;
};

}  // namespace Kestrune::Tools
