#pragma once
// The frame loop. One Application exists at a time; engine state (objects, scenes, tasks, systems)
// belongs to it and is torn down with it.
//
// A frame, in this order:
//   1. Input        input events (touch, pointer) are dispatched
//   2. Network      posted main-loop callbacks, then network pumps (HTTP, sockets), which resume
//                   the tasks waiting on them
//   3. Start        Start of behaviours enabled since the last frame
//   4. Update
//   5. Tasks        tasks waiting on a frame, on time or on a condition
//   6. Tweens
//   7. LateUpdate
//   8. Scene        scene activation steps
//   9. EndOfFrame   tasks waiting for the end of the frame, then deferred destroys
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/loop/Clock.h"

namespace engine {

class TaskScheduler;

enum class FramePhase { Input, Network, Tweens, Scene, Count };

struct ApplicationOptions {
    std::shared_ptr<IClock> clock;          // default: SystemClock
    std::shared_ptr<IWallClock> wallClock;  // default: SystemWallClock
    std::shared_ptr<IRandom> random;        // default: SeededRandom
};

class Application {
public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();  // aborts with a log line when none exists
    static bool Exists();

    // Runs one frame, with the time elapsed on the clock since the previous one.
    void Step();
    // Runs frames in real time, sleeping to honour targetFrameRate, while keepRunning() is true.
    void Run(const std::function<bool()>& keepRunning);

    // Runs `fn` on the main loop in the Network phase of the next frame (never inside the call).
    void Post(std::function<void()> fn);

    // A module's per-frame work in a phase; hooks of one phase run in the order added.
    // Removing a hook while hooks run is safe.
    int AddFrameHook(FramePhase phase, std::function<void()> fn);
    void RemoveFrameHook(int id);

    // A per-application service of class S, created on first use with S(Application&) or S(),
    // destroyed with the application in reverse creation order (after every object is gone).
    template <class S>
    S& Service() {
        auto it = services_.find(std::type_index(typeid(S)));
        if (it != services_.end()) return *static_cast<S*>(it->second.get());
        std::shared_ptr<void> p;
        if constexpr (std::is_constructible_v<S, Application&>) p = std::make_shared<S>(*this);
        else p = std::make_shared<S>();
        S* raw = static_cast<S*>(p.get());
        services_.emplace(std::type_index(typeid(S)), p);
        serviceOrder_.push_back(std::move(p));
        return *raw;
    }

    TaskScheduler& Tasks() { return *tasks_; }
    IClock& clock() { return *clock_; }
    IWallClock& wallClock() { return *wallClock_; }
    IRandom& random() { return *random_; }

    int targetFrameRate = -1;  // -1: as fast as possible
    int qualityLevel = 0;
    bool isPlaying() const { return true; }

private:
    struct Hook { int id; FramePhase phase; std::function<void()> fn; bool removed = false; };
    void RunHooks(FramePhase phase);

    std::shared_ptr<IClock> clock_;
    std::shared_ptr<IWallClock> wallClock_;
    std::shared_ptr<IRandom> random_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    std::vector<std::function<void()>> posted_;
    double startTime_ = 0, lastTime_ = 0;
    bool firstFrame_ = true;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
};

}  // namespace engine
