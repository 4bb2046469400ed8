/*
 * Carries newline-separated text over a TCP connection without blocking reads or writes. Connect
 * makes a fresh Impl that resolves, connects and then keeps one read and at most one write in
 * flight; received bytes gather in inbox_, where ReadLine takes them out line by line. Each
 * asynchronous handler shares ownership of the Impl and checks state first, because a close,
 * failure or time-out may have come before it ran. LineSocket itself only forwards to the current
 * Impl and closes it when it is replaced or destroyed.
 */
#include "engine/net/LineSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "engine/loop/Time.h"
#include "engine/net/SocketPump.h"

namespace engine::net {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// Asio handlers hold the Impl, so it outlives its LineSocket until they have run.
class LineSocket::Impl : public SocketPumpClient, public std::enable_shared_from_this<Impl> {
public:
    explicit Impl(SocketPump& pump) : pump_(&pump) {}

    void Start(const std::string& host, uint16_t port, double timeoutSeconds);
    bool ReadLine(std::string& line);
    bool WriteLine(std::string_view line);
    void Close();
    void OnFrame() override;
    void OnPumpGone() override;

    LineSocketState state = LineSocketState::Closed;
    std::string error;
    size_t Buffered() const { return inbox_.size() - head_; }

private:
    void ConnectTo(const tcp::resolver::results_type& endpoints);
    void OnConnected(const error_code& ec);
    void StartRead();
    void OnRead(const error_code& ec, size_t n);
    bool LinesWithinLimit(size_t newBytes);
    void StartWrite();
    void Fail(std::string why);
    void CloseSocket();
    void Compact();

    SocketPump* pump_;  // null once the pump is gone
    std::optional<tcp::socket> socket_;
    std::optional<tcp::resolver> resolver_;
    // Kept as a member because the handlers that report errors run after Start has returned.
    std::string target_;  // "host:port", for error texts
    // On the Time::unscaledTime clock; 0 means no limit.
    double deadline_ = 0;
    bool peerClosed_ = false;
    std::array<char, 16384> chunk_{};
    std::string inbox_;
    // Unread bytes run from head_ to the end of inbox_, and head_ never passes lineStart_. With
    // "ab", newline, "cd" received and nothing read, head_ is 0 and lineStart_ is 3.
    size_t head_ = 0;       // start of the first unread line
    size_t lineStart_ = 0;  // start of the line still being received
    std::string outbox_;    // lines waiting to be sent
    // Must not change while async_write runs, since Asio reads straight from it. That is why new
    // lines go to outbox_ and Close leaves this string alone.
    std::string sending_;   // the bytes of the write in flight
    bool writing_ = false;
    bool readPaused_ = false;  // the unread bytes reached kMaxBufferedBytes
};

void LineSocket::Impl::Start(const std::string& host, uint16_t port, double timeoutSeconds) {
    state = LineSocketState::Connecting;
    target_ = host + ":" + std::to_string(port);
    // At unscaledTime 12 a limit of 5 seconds gives 17. The limit covers resolving and connecting
    // only.
    deadline_ = timeoutSeconds > 0 ? Time::unscaledTime + timeoutSeconds : 0;
    socket_.emplace(pump_->io());
    error_code ec;
    // A literal IP address needs no resolver and connects directly.
    const asio::ip::address address = asio::ip::make_address(host, ec);
    if (!ec) {
        socket_->async_connect(tcp::endpoint(address, port),
                               [self = shared_from_this()](const error_code& e) { self->OnConnected(e); });
        return;
    }
    resolver_.emplace(pump_->io());
    // This name is resolved synchronously, so a failure here already shows as Error when Connect
    // returns.
    if (host == "localhost") {
        auto results = resolver_->resolve(host, std::to_string(port), ec);
        if (ec) return Fail("could not resolve " + target_ + ": " + ec.message());
        ConnectTo(results);
        return;
    }
    resolver_->async_resolve(host, std::to_string(port),
                             [self = shared_from_this()](const error_code& e, tcp::resolver::results_type results) {
                                 if (self->state != LineSocketState::Connecting) return;
                                 if (e) return self->Fail("could not resolve " + self->target_ + ": " + e.message());
                                 self->ConnectTo(results);
                             });
}

void LineSocket::Impl::ConnectTo(const tcp::resolver::results_type& endpoints) {
    // Tries the resolved endpoints one after another until one accepts; the handler gets an error
    // only when none did.
    asio::async_connect(*socket_, endpoints, [self = shared_from_this()](const error_code& ec, const tcp::endpoint&) {
        self->OnConnected(ec);
    });
}

void LineSocket::Impl::OnConnected(const error_code& ec) {
    if (state != LineSocketState::Connecting) return;  // closed or timed out meanwhile
    if (ec) return Fail("could not connect to " + target_ + ": " + ec.message());
    state = LineSocketState::Connected;
    // Starts the read loop, then sends the lines that WriteLine queued while the connection was
    // being made.
    StartRead();
    StartWrite();
}

void LineSocket::Impl::StartRead() {
    socket_->async_read_some(asio::buffer(chunk_), [self = shared_from_this()](const error_code& ec, size_t n) {
        self->OnRead(ec, n);
    });
}

void LineSocket::Impl::OnRead(const error_code& ec, size_t n) {
    if (state != LineSocketState::Connected) return;
    // An orderly end by the peer is Closed, not Error. The received bytes stay in inbox_, and
    // peerClosed_ lets ReadLine hand out a last line that has no newline.
    if (ec == asio::error::eof) {
        peerClosed_ = true;
        state = LineSocketState::Closed;
        CloseSocket();
        return;
    }
    if (ec) return Fail("connection to " + target_ + " lost: " + ec.message());
    inbox_.append(chunk_.data(), n);
    if (!LinesWithinLimit(n)) return;
    // Not starting another read leaves further data in the system's buffers, so TCP flow control
    // slows the sender down.
    if (Buffered() >= kMaxBufferedBytes) {
        readPaused_ = true;  // ReadLine takes reading up again
        return;
    }
    StartRead();
}

bool LineSocket::Impl::LinesWithinLimit(size_t newBytes) {
    // Lines ended in the new bytes, then the line still open: each is checked as it arrives.
    size_t scan = std::max(lineStart_, inbox_.size() - newBytes);
    bool fits = true;
    while (const void* nl = std::memchr(inbox_.data() + scan, '\n', inbox_.size() - scan)) {
        const size_t at = static_cast<const char*>(nl) - inbox_.data();
        // The newline is not counted, but a CR before it is. A line of exactly kMaxLineBytes still
        // fits.
        if (at - lineStart_ > kMaxLineBytes) fits = false;
        lineStart_ = scan = at + 1;
        if (!fits || scan == inbox_.size()) break;
    }
    if (fits && inbox_.size() - lineStart_ <= kMaxLineBytes) return true;
    // An overlong line also discards the complete lines not yet read, unlike other failures, which
    // leave them readable.
    inbox_.clear();
    head_ = lineStart_ = 0;
    Fail("a line from " + target_ + " is longer than " + std::to_string(kMaxLineBytes) + " bytes");
    return false;
}

// Returns false and leaves line untouched while no full line is there. An empty line gives true
// with an empty string, so callers must go by the return value.
bool LineSocket::Impl::ReadLine(std::string& line) {
    const char* begin = inbox_.data() + head_;
    const size_t left = inbox_.size() - head_;
    const void* nl = left ? std::memchr(begin, '\n', left) : nullptr;
    if (!nl) {
        if (!peerClosed_ || left == 0) return false;
        line.assign(begin, left);  // the end of the stream ends the last line
        head_ = lineStart_ = 0;
        inbox_.clear();
        return true;
    }
    const size_t length = static_cast<const char*>(nl) - begin;
    line.assign(begin, length);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    head_ += length + 1;
    Compact();
    // Reading resumes only below half the limit, so a reader hovering near the limit does not
    // switch it on and off with every line. A closed or failed socket is not read again.
    if (readPaused_ && Buffered() < kMaxBufferedBytes / 2 && state == LineSocketState::Connected) {
        readPaused_ = false;
        StartRead();
    }
    return true;
}

// Erasing from the front moves all the bytes behind it, so it waits until the read part is both
// over 65536 bytes and more than half of the buffer. With head_ at 70000, a buffer of 100000 is
// cut to 30000, while one of 200000 stays as it is.
void LineSocket::Impl::Compact() {
    if (head_ == inbox_.size()) {
        inbox_.clear();
        head_ = lineStart_ = 0;
    } else if (head_ > 65536 && head_ * 2 > inbox_.size()) {
        inbox_.erase(0, head_);
        // lineStart_ counts from the front of inbox_ too, so it shifts by the same amount.
        lineStart_ -= head_;
        head_ = 0;
    }
}

// Accepts lines while still connecting; OnConnected sends them. True means queued, not delivered.
bool LineSocket::Impl::WriteLine(std::string_view line) {
    if (state != LineSocketState::Connecting && state != LineSocketState::Connected) return false;
    outbox_.append(line);
    outbox_.push_back('\n');
    if (state == LineSocketState::Connected) StartWrite();
    return true;
}

void LineSocket::Impl::StartWrite() {
    // Only one write may run at a time, or the bytes of two could mix. Lines queued meanwhile
    // leave together in the next write, which the handler starts.
    if (writing_ || outbox_.empty()) return;
    writing_ = true;
    sending_ = std::move(outbox_);
    outbox_.clear();
    asio::async_write(*socket_, asio::buffer(sending_), [self = shared_from_this()](const error_code& ec, size_t) {
        self->writing_ = false;
        self->sending_.clear();
        if (self->state != LineSocketState::Connected) return;
        if (ec) return self->Fail("could not send to " + self->target_ + ": " + ec.message());
        self->StartWrite();
    });
}

// Unlike Fail, this also drops the unread lines and the error text. Handlers still pending find
// the state Closed and do nothing more.
void LineSocket::Impl::Close() {
    CloseSocket();
    state = LineSocketState::Closed;
    error.clear();
    inbox_.clear();
    outbox_.clear();
    head_ = lineStart_ = 0;
    peerClosed_ = false;
    readPaused_ = false;
}

void LineSocket::Impl::Fail(std::string why) {
    CloseSocket();
    state = LineSocketState::Error;
    error = std::move(why);
    outbox_.clear();
}

// Closing makes pending operations end with an error. The result of close goes into ec and is
// ignored, so nothing is thrown here.
void LineSocket::Impl::CloseSocket() {
    error_code ec;
    if (resolver_) resolver_->cancel();
    if (socket_) socket_->close(ec);
}

void LineSocket::Impl::OnFrame() {
    // The time-out is noticed only when a frame runs, so it can come up to a frame late.
    if (state == LineSocketState::Connecting && deadline_ > 0 && Time::unscaledTime >= deadline_)
        Fail("could not connect to " + target_ + ": timed out");
}

// The socket and resolver are tied to the pump's io context and are destroyed here, because the
// Impl may outlive the pump. Unread lines stay readable, and an Error state is kept.
void LineSocket::Impl::OnPumpGone() {
    CloseSocket();
    socket_.reset();
    resolver_.reset();
    pump_ = nullptr;
    if (state == LineSocketState::Connecting || state == LineSocketState::Connected) state = LineSocketState::Closed;
}

// --- LineSocket ------------------------------------------------------------------------------
LineSocket::LineSocket() = default;
// Closing is needed because pending handlers share ownership: dropping impl_ alone would leave the
// connection open.
LineSocket::~LineSocket() {
    if (impl_) impl_->Close();
}
LineSocket::LineSocket(LineSocket&&) noexcept = default;
LineSocket& LineSocket::operator=(LineSocket&& other) noexcept {
    if (this != &other) {
        // The connection held so far is closed first, for the same reason as in the destructor.
        // The moved-from socket has no Impl and reports Closed.
        if (impl_) impl_->Close();
        impl_ = std::move(other.impl_);
    }
    return *this;
}

void LineSocket::Connect(const std::string& host, uint16_t port, double timeoutSeconds) {
    if (impl_) impl_->Close();
    SocketPump& pump = SocketPump::Current();
    // A new Impl for each connection means that late handlers of the old one cannot touch the new
    // state. Start calls shared_from_this, so it must run after make_shared, not in the
    // constructor.
    impl_ = std::make_shared<Impl>(pump);
    pump.Watch(impl_);
    impl_->Start(host, port, timeoutSeconds);
}

bool LineSocket::ReadLine(std::string& line) { return impl_ && impl_->ReadLine(line); }
bool LineSocket::WriteLine(std::string_view line) { return impl_ && impl_->WriteLine(line); }
void LineSocket::Close() {
    if (impl_) impl_->Close();
}

LineSocketState LineSocket::state() const { return impl_ ? impl_->state : LineSocketState::Closed; }

const std::string& LineSocket::error() const {
    // Gives the returned reference something lasting to refer to when there is no Impl.
    static const std::string none;
    return impl_ ? impl_->error : none;
}

size_t LineSocket::bufferedBytes() const { return impl_ ? impl_->Buffered() : 0; }

}  // namespace engine::net
