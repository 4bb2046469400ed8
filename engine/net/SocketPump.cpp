#include "engine/net/SocketPump.h"

#include "engine/loop/Application.h"

namespace engine::net {

SocketPump::SocketPump(Application& app) : app_(app) {
    hook_ = app_.AddFrameHook(FramePhase::Network, [this] { Pump(); });
}

SocketPump::~SocketPump() {
    app_.RemoveFrameHook(hook_);
    // Sockets that outlive the application must let go of the io_context before it dies.
    for (auto& weak : clients_)
        if (auto c = weak.lock()) c->OnPumpGone();
    clients_.clear();
}

SocketPump& SocketPump::Current() { return Application::Current().Service<SocketPump>(); }

void SocketPump::Watch(const std::shared_ptr<SocketPumpClient>& client) { clients_.push_back(client); }

void SocketPump::Pump() {
    std::erase_if(clients_, [](const std::weak_ptr<SocketPumpClient>& w) { return w.expired(); });
    if (clients_.empty() && io_.stopped()) return;
    io_.restart();
    io_.poll();
    // Handlers may create sockets meanwhile: walk a snapshot.
    std::vector<std::weak_ptr<SocketPumpClient>> snapshot = clients_;
    for (auto& weak : snapshot)
        if (auto c = weak.lock()) c->OnFrame();
}

}  // namespace engine::net
