#pragma once
// Runs every HttpRequest of the current Application on one curl multi handle, from a frame hook
// in the Network phase: each frame it lets curl move what can move without waiting, refreshes
// the progress of running transfers, and delivers every transfer that ended (all of them, that
// frame). No threads of its own, and no work while nothing runs.
// Created on first use through Application::Service<HttpPump>(); when the application ends,
// transfers still running are cancelled without callback.
#include <memory>
#include <vector>

namespace engine {
class Application;
}

namespace engine::net {

class HttpRequest;

class HttpPump {
public:
    explicit HttpPump(Application& app);
    ~HttpPump();
    HttpPump(const HttpPump&) = delete;
    HttpPump& operator=(const HttpPump&) = delete;

    static HttpPump& Current();  // of the current Application

    // Transfers still running.
    size_t ActiveCount() const { return active_.size(); }

private:
    friend class Http;
    friend class HttpRequest;

    void Start(const std::shared_ptr<HttpRequest>& request);
    void OnCancelled(HttpRequest& request);
    void Pump();
    void DropAbandoned();
    void RefreshProgress();
    void CollectFinished(std::vector<std::shared_ptr<HttpRequest>>& finished);
    std::shared_ptr<HttpRequest> TakeActive(const HttpRequest* request);
    void Detach(HttpRequest& request);

    Application& app_;
    void* multi_ = nullptr;  // CURLM*
    int hook_ = 0;
    std::vector<std::shared_ptr<HttpRequest>> active_;
    std::vector<std::shared_ptr<HttpRequest>> cancelled_;  // awaited: resume in the next pump
};

}  // namespace engine::net
