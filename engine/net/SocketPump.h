#pragma once
// Runs the sockets of the current Application: one Boost.Asio io_context, polled without waiting
// from a frame hook in the Network phase, so every socket handler runs on the main loop and no
// frame ever blocks on the network. No threads of its own (Asio's resolver keeps a private one
// for name look-ups). Created on first use through Application::Service<SocketPump>().
#include <boost/asio/io_context.hpp>

#include <memory>
#include <vector>

namespace engine {
class Application;
}

namespace engine::net {

// What a socket gives the pump: per-frame checks after the poll (time-outs), and notice that the
// pump is going away (the socket must drop every Asio object then).
class SocketPumpClient {
public:
    virtual ~SocketPumpClient() = default;
    virtual void OnFrame() = 0;
    virtual void OnPumpGone() = 0;
};

class SocketPump {
public:
    explicit SocketPump(Application& app);
    ~SocketPump();
    SocketPump(const SocketPump&) = delete;
    SocketPump& operator=(const SocketPump&) = delete;

    static SocketPump& Current();  // of the current Application

    boost::asio::io_context& io() { return io_; }
    void Watch(const std::shared_ptr<SocketPumpClient>& client);

private:
    void Pump();

    Application& app_;
    boost::asio::io_context io_{1};
    std::vector<std::weak_ptr<SocketPumpClient>> clients_;
    int hook_ = 0;
};

}  // namespace engine::net
