#pragma once
// A TCP connection that carries UTF-8 text lines, on Boost.Asio, run by SocketPump in the Network
// phase of each frame. Nothing here blocks a frame except the name look-up of "localhost" (read
// from the hosts file); an IP literal needs none, and any other name is looked up in the background.
//
//   socket.Connect("127.0.0.1", 45001, 10.0);
//   socket.WriteLine(R"({"Action":"PING"})");   // queued until connected
//   std::string line;
//   while (socket.ReadLine(line)) Handle(line);
//
// States: Closed (before Connect, after Close or after the peer closed), Connecting, Connected,
// Error (a failed connect or look-up, a time-out, a lost connection, a line over the limit; see
// error()). Lines that arrived before the peer closed stay readable.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::net {

enum class LineSocketState { Closed, Connecting, Connected, Error };

class LineSocket {
public:
    // A line (without its end) longer than this closes the connection with an error.
    static constexpr size_t kMaxLineBytes = size_t(1) << 20;
    // Past this many unread bytes the socket stops taking more until lines are read, so a peer
    // that sends faster than the reader reads waits in TCP's own window instead of in memory.
    static constexpr size_t kMaxBufferedBytes = 4 * kMaxLineBytes;

    LineSocket();
    ~LineSocket();  // closes the connection
    LineSocket(LineSocket&&) noexcept;
    LineSocket& operator=(LineSocket&&) noexcept;
    LineSocket(const LineSocket&) = delete;
    LineSocket& operator=(const LineSocket&) = delete;

    // Starts connecting and returns at once (state Connecting); an earlier connection is closed
    // first. `timeoutSeconds` counts unscaled frame time; 0 waits as long as the system does.
    void Connect(const std::string& host, uint16_t port, double timeoutSeconds);
    // Takes one complete line, without its "\n" or "\r\n"; false when none is there yet. After the
    // peer closed, a last line without an end is given too.
    bool ReadLine(std::string& line);
    // Appends "\n" and sends it (queued while connecting). False when no connection is open or on
    // its way; a send that fails later moves to Error.
    bool WriteLine(std::string_view line);
    // Closes now; unread and unsent lines are dropped. State Closed.
    void Close();

    LineSocketState state() const;
    bool isConnected() const { return state() == LineSocketState::Connected; }
    // Why the socket is in Error; empty otherwise.
    const std::string& error() const;
    // Bytes received but not read yet (a partial line waits here); at most kMaxBufferedBytes and
    // one network read more.
    size_t bufferedBytes() const;

private:
    class Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine::net
