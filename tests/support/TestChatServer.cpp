/*
 * Accepts loopback connections, splits what each client sends into lines and writes out what the
 * test queues. Accept, Read and Write are chains of asynchronous operations that start themselves
 * again from their own handlers on the single io thread. Test threads reach the sockets by posting
 * to that thread, while the client list and the received lines are shared under one mutex, with
 * one condition variable announcing changes to both.
 */
#include "tests/support/TestChatServer.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace engine::testing {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

// Socket work happens on the server thread only; `lines` is read under the mutex.
struct Client {
    explicit Client(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    std::array<char, 4096> chunk{};
    std::string partial;
    std::vector<std::string> lines;
    // New bytes gather in outbox while sending stays untouched, because async_write needs its
    // buffer to hold still until it completes.
    std::string outbox, sending;
    bool writing = false;
    bool closeWhenSent = false;
};

}  // namespace

struct TestChatServer::Impl {
    // Declared first and so destroyed last, since the acceptor and the client sockets depend on
    // it.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<std::shared_ptr<Client>> clients;
    std::vector<std::string> allLines;

    void Accept();
    void Read(const std::shared_ptr<Client>& c);
    void Take(Client& c, size_t n);
    void Write(const std::shared_ptr<Client>& c);
    void CloseNow(Client& c);
    std::vector<std::shared_ptr<Client>> Targets(int client);
};

void TestChatServer::Impl::Accept() {
    acceptor.async_accept([this](const error_code& ec, tcp::socket socket) {
        if (ec) return;
        auto c = std::make_shared<Client>(std::move(socket));
        {
            std::lock_guard lock(mutex);
            // Clients are appended and not removed, even after closing, so an index stays valid
            // and ClientCount includes closed connections.
            clients.push_back(c);
            changed.notify_all();
        }
        Read(c);
        Accept();
    });
}

void TestChatServer::Impl::Read(const std::shared_ptr<Client>& c) {
    c->socket.async_read_some(asio::buffer(c->chunk), [this, c](const error_code& ec, size_t n) {
        // An error, including the peer closing, ends the read chain; an unfinished line in partial
        // is not recorded.
        if (ec) return;
        Take(*c, n);
        Read(c);
    });
}

void TestChatServer::Impl::Take(Client& c, size_t n) {
    c.partial.append(c.chunk.data(), n);
    std::lock_guard lock(mutex);
    size_t start = 0;
    // One read may hold several lines or part of one: the bytes ab\r\ncd record ab and leave cd in
    // partial. A bare newline records an empty line.
    for (size_t nl; (nl = c.partial.find('\n', start)) != std::string::npos; start = nl + 1) {
        std::string line = c.partial.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        c.lines.push_back(line);
        allLines.push_back(std::move(line));
    }
    c.partial.erase(0, start);
    changed.notify_all();
}

void TestChatServer::Impl::Write(const std::shared_ptr<Client>& c) {
    // Only one write runs per socket; its handler calls Write again to send whatever gathered
    // meanwhile.
    if (c->writing) return;
    if (c->outbox.empty()) {
        if (c->closeWhenSent) CloseNow(*c);
        return;
    }
    c->writing = true;
    c->sending = std::move(c->outbox);
    c->outbox.clear();
    asio::async_write(c->socket, asio::buffer(c->sending), [this, c](const error_code& ec, size_t) {
        c->writing = false;
        if (ec) return CloseNow(*c);
        Write(c);
    });
}

void TestChatServer::Impl::CloseNow(Client& c) {
    error_code ec;
    c.socket.shutdown(tcp::socket::shutdown_both, ec);
    c.socket.close(ec);
}

std::vector<std::shared_ptr<Client>> TestChatServer::Impl::Targets(int client) {
    // The shared pointers are copied out, so the lock is free again before any socket work. An
    // unknown index gives an empty list, which makes a send or close do nothing.
    std::lock_guard lock(mutex);
    if (client == kAll) return clients;
    if (client >= 0 && size_t(client) < clients.size()) return {clients[size_t(client)]};
    return {};
}

TestChatServer::TestChatServer() : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    tcp::endpoint at(asio::ip::make_address("127.0.0.1"), 0);
    s.acceptor.open(at.protocol());
    s.acceptor.set_option(tcp::acceptor::reuse_address(true));
    s.acceptor.bind(at);
    s.acceptor.listen();
    port_ = s.acceptor.local_endpoint().port();
    // Keeps run() going even when no operation is pending, for instance after a failed accept ends
    // that chain.
    s.work.emplace(s.io.get_executor());
    s.Accept();
    s.thread = std::thread([&s] { s.io.run(); });
}

TestChatServer::~TestChatServer() {
    impl_->io.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

size_t TestChatServer::ClientCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->clients.size();
}

bool TestChatServer::WaitForClients(size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, limit, [&] { return impl_->clients.size() >= count; });
}

void TestChatServer::SendLine(std::string_view line, int client) { SendRaw(std::string(line) + "\n", client); }

void TestChatServer::SendRaw(std::string_view bytes, int client) {
    // The bytes are copied because the caller's view may be gone when the io thread gets to them.
    asio::post(impl_->io, [this, data = std::string(bytes), client] {
        for (auto& c : impl_->Targets(client)) {
            if (!c->socket.is_open() || c->closeWhenSent) continue;
            c->outbox += data;
            impl_->Write(c);
        }
    });
}

void TestChatServer::CloseClient(int client) {
    asio::post(impl_->io, [this, client] {
        for (auto& c : impl_->Targets(client)) {
            c->closeWhenSent = true;
            impl_->Write(c);  // closes once what was sent before has gone out
        }
    });
}

std::vector<std::string> TestChatServer::ReceivedLines(int client) const {
    std::lock_guard lock(impl_->mutex);
    if (client == kAll) return impl_->allLines;
    if (client >= 0 && size_t(client) < impl_->clients.size()) return impl_->clients[size_t(client)]->lines;
    return {};
}

bool TestChatServer::WaitForLines(size_t count, int client, std::chrono::milliseconds limit) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, limit, [&] {
        if (client == kAll) return impl_->allLines.size() >= count;
        // The index is tested on each wake-up, so the wait may begin before that client has
        // connected.
        return client >= 0 && size_t(client) < impl_->clients.size() &&
               impl_->clients[size_t(client)]->lines.size() >= count;
    });
}

}  // namespace engine::testing
