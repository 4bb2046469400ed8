#pragma once
// A chat server on 127.0.0.1 for tests: Boost.Asio on its own thread, a free port, any number of
// clients (numbered in the order they connected), one JSON object per line. The test scripts it:
// send lines or raw bytes (a partial line, then the rest), read what the clients sent, close a
// client. Sends return once the bytes are written to the connection.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

class TestChatServer {
public:
    static constexpr int kAll = -1;
    static constexpr std::chrono::milliseconds kWaitLimit{10000};

    TestChatServer();
    ~TestChatServer();
    TestChatServer(const TestChatServer&) = delete;
    TestChatServer& operator=(const TestChatServer&) = delete;

    std::string host() const { return "127.0.0.1"; }
    uint16_t port() const { return port_; }

    size_t ClientCount() const;
    // Waits in real time (a loopback transfer) for `count` clients to have connected.
    bool WaitForClients(size_t count, std::chrono::milliseconds limit = kWaitLimit) const;

    // `line` followed by "\n".
    void SendLine(std::string_view line, int client = kAll);
    // Exactly these bytes.
    void SendRaw(std::string_view bytes, int client = kAll);
    void CloseClient(int client = kAll);

    // Lines received so far (without their ends), in arrival order; of all clients with kAll.
    std::vector<std::string> ReceivedLines(int client = kAll) const;
    // Waits in real time (a loopback transfer) until `count` lines have arrived.
    bool WaitForLines(size_t count, int client = kAll, std::chrono::milliseconds limit = kWaitLimit) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
};

}  // namespace engine::testing
