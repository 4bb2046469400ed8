/*
 * Runs a line-based chat server in which one thread does the socket work and Handle decides the
 * answers without touching the network. Accept registers a client and greets it, Read passes each
 * complete line to Handle, and the replies and broadcasts leave through Send and Write. Once the
 * thread runs, clients are touched on it alone, so they need no locks; Stop posts its clean-up
 * there and joins. Pending handlers hold a shared pointer to their client, which keeps a dropped
 * client alive until the last of them has run.
 */
#include "tools/chat-server/SampleChatServer.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <set>
#include <thread>

#include "engine/json/Reader.h"
#include "engine/json/Writer.h"
#include "engine/log/Log.h"

namespace Kestrune::Tools {

namespace asio = boost::asio;
namespace json = boost::json;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

// Caps the read buffer. If 65536 bytes hold no newline, the read fails and the client is dropped,
// so an endless line cannot grow memory.
constexpr size_t kMaxLineBytes = 64 * 1024;

std::string Now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // "HH:MM" and its terminator take 6 of the 8 bytes.
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &tm);
    return text;
}

std::string Action(const std::string& action) { return json::serialize(json::object{{"Action", action}}); }

struct Client : std::enable_shared_from_this<Client> {
    explicit Client(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    asio::streambuf in{kMaxLineBytes};
    // The front line is the one being written. It must stay until the write completes, since asio
    // refers to its memory; appending to a deque leaves it in place.
    std::deque<std::string> out;
    // Total size of the lines in `out`, the one being written included.
    size_t queuedBytes = 0;
    SampleChatServer::Session session;
    // Set when the session has ended but queued lines may remain; reading stops and Write drops
    // the client after the last line.
    bool closing = false;
    bool dropped = false;
};

}  // namespace

struct SampleChatServer::Impl {
    explicit Impl(const SampleChatServer& s) : server(s) {}
    const SampleChatServer& server;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    // Keeps io.run() from returning while no operation is pending; Stop resets it.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    std::set<std::shared_ptr<Client>> clients;  // server thread only

    void Accept() {
        acceptor.async_accept([this](const error_code& ec, tcp::socket socket) {
            // Closing the acceptor in Stop ends up here, and not accepting again ends the chain.
            if (ec) return;
            auto c = std::make_shared<Client>(std::move(socket));
            clients.insert(c);
            Send(c, Action("DO_LOGIN"));
            Read(c);
            Accept();
        });
    }

    void Read(const std::shared_ptr<Client>& c) {
        asio::async_read_until(c->socket, c->in, '\n', [this, c](const error_code& ec, size_t n) {
            if (ec) return Drop(c);
            // `n` counts up to and including the newline. The buffer may already hold part of the
            // next line, so only `n` bytes are taken and the rest waits for the next Read.
            std::string line(asio::buffers_begin(c->in.data()), asio::buffers_begin(c->in.data()) + std::ptrdiff_t(n));
            c->in.consume(n);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            std::optional<std::string> broadcast;
            for (auto& reply : server.Handle(c->session, line, broadcast)) Send(c, std::move(reply));
            if (broadcast) {
                const auto everyone = clients;  // Send may drop a client that fell behind
                for (const auto& other : everyone)
                    if (other->session.identity) Send(other, *broadcast);
            }
            if (c->session.close) {
                c->closing = true;
                if (c->out.empty()) return Drop(c);
                return;
            }
            Read(c);
        });
    }

    void Send(const std::shared_ptr<Client>& c, std::string line) {
        if (c->dropped) return;
        line += '\n';
        // The new line counts too: with a limit of 1048576 and 1048000 bytes queued, a line of 576
        // bytes fits and one of 577 drops the client.
        if (c->queuedBytes + line.size() > server.options_.maxQueuedBytes) {
            engine::Log::Write("Sample chat server: dropped a client that fell behind (" +
                               std::to_string(c->queuedBytes) + " bytes unsent, " + std::to_string(c->out.size()) +
                               " lines)");
            return Drop(c);
        }
        c->queuedBytes += line.size();
        c->out.push_back(std::move(line));
        // A size of 1 means no write was running. Otherwise the running one goes on to this line
        // when it completes; two writes at once could mix their bytes.
        if (c->out.size() == 1) Write(c);
    }

    void Write(const std::shared_ptr<Client>& c) {
        asio::async_write(c->socket, asio::buffer(c->out.front()), [this, c](const error_code& ec, size_t) {
            if (ec) return Drop(c);
            c->queuedBytes -= c->out.front().size();
            c->out.pop_front();
            if (!c->out.empty()) Write(c);
            else if (c->closing) Drop(c);
        });
    }

    // May run more than once for a client, for instance when its pending read and write both fail;
    // closing and erasing again do no harm. `out` is left alone because a pending write may still
    // refer to its front line.
    void Drop(const std::shared_ptr<Client>& c) {
        c->dropped = true;
        error_code ignored;
        c->socket.close(ignored);
        clients.erase(c);
    }
};

// `impl_` is declared before `options_` and so is built first; Impl's constructor may store the
// reference but must not read the options through it.
SampleChatServer::SampleChatServer(SampleChatOptions options)
    : impl_(std::make_unique<Impl>(*this)), options_(std::move(options)) {}

// Destroying a thread that is still joinable would terminate the process, so it is joined first.
SampleChatServer::~SampleChatServer() { Stop(); }

bool SampleChatServer::Start() {
    error_code ec;
    tcp::endpoint endpoint(asio::ip::make_address(options_.host, ec), uint16_t(options_.port));
    // Each step runs only while `ec` is clear, so the log line reports the first failure.
    if (!ec) impl_->acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl_->acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) impl_->acceptor.bind(endpoint, ec);
    if (!ec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        engine::Log::Write("Sample chat server: cannot listen on " + options_.host + ":" +
                           std::to_string(options_.port) + ": " + ec.message());
        return false;
    }
    // Read back from the socket because with port 0 the system picks the number.
    port_ = impl_->acceptor.local_endpoint().port();
    impl_->work.emplace(impl_->io.get_executor());
    // The first accept is queued before the thread starts, so run() finds work and the acceptor is
    // not shared between threads at this point.
    impl_->Accept();
    impl_->thread = std::thread([this] { impl_->io.run(); });
    return true;
}

void SampleChatServer::Stop() {
    // Covers a server that never started and a second call, such as the destructor's after an
    // explicit Stop.
    if (!impl_->thread.joinable()) return;
    asio::post(impl_->io, [this] {
        error_code ignored;
        impl_->acceptor.close(ignored);
        // Closing the sockets makes pending operations finish with an error; once their handlers
        // have run and the guard is gone, run() returns and the join completes.
        for (const auto& c : impl_->clients) c->socket.close(ignored);
        impl_->clients.clear();
        impl_->work.reset();
    });
    impl_->thread.join();
}

std::vector<std::string> SampleChatServer::Handle(Session& session, const std::string& line,
                                                  std::optional<std::string>& broadcast) const {
    std::vector<std::string> replies;
    if (line.empty()) return replies;
    json::error_code ec;
    json::value value = json::parse(line, ec);
    if (ec || !value.is_object()) return replies;  // not a line of the protocol: nothing to answer
    const json::object& object = value.as_object();
    const json::value* action = object.if_contains("Action");
    // A line without an action is a chat message. It is ignored without a reply when the sender is
    // not logged in, the record cannot be read or the channel is not listed.
    if (action == nullptr || action->is_null()) {
        auto message = engine::json::Read<ChatMessage>(line);
        if (!session.identity || !message) return replies;
        if (std::find(options_.channels.begin(), options_.channels.end(), message->Channel) == options_.channels.end())
            return replies;
        json::object out{{"Channel", message->Channel},
                         {"FromPlayer", session.identity->name},
                         {"FromPlayerID", session.playerId},
                         {"Graphic", session.identity->graphic},
                         {"Message", message->Message},
                         {"Time", Now()},
                         {"color_html", "#FFFF66"}};
        broadcast = json::serialize(out);
        return replies;
    }
    if (!action->is_string()) return replies;
    const std::string kind(action->as_string());
    if (kind == "SHOW_CHANNELS") {
        json::array names;
        for (const auto& c : options_.channels) names.emplace_back(c);
        replies.push_back(json::serialize(json::object{{"Action", "AVALIABLE_CHANNELS"}, {"Channels", names}}));
    } else if (kind == "LOGIN") {
        auto login = engine::json::Read<ChatLoginData>(line);
        std::optional<ChatIdentity> who;
        // Without a verifier `who` stays empty, and the login is refused.
        if (login && options_.verify) who = options_.verify(*login);
        if (!who) {
            session.close = true;  // a login that does not check out ends the link
            return replies;
        }
        // `who` is set only when `login` was read, so `login` holds a value on the next line.
        session.identity = std::move(who);
        session.playerId = login->playerID;
        replies.push_back(Action("LOGIN_ALRIGHT"));
    }
    // Other actions, "PING" among them, arrive here with no replies.
    return replies;
}

}  // namespace Kestrune::Tools
