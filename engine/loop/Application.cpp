#include "engine/loop/Application.h"

#include <cstdlib>
#include <thread>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/task/TaskScheduler.h"

namespace engine {
namespace {
Application* g_current = nullptr;
}

Application::Application(ApplicationOptions options)
    : clock_(options.clock ? options.clock : std::make_shared<SystemClock>()),
      wallClock_(options.wallClock ? options.wallClock : std::make_shared<SystemWallClock>()),
      random_(options.random ? options.random : std::make_shared<SeededRandom>()),
      tasks_(std::make_unique<TaskScheduler>()) {
    if (g_current) {
        Log::Write("Application: a second application was created while one exists; aborting");
        std::abort();
    }
    g_current = this;
    Time::Reset();
    ObjectRuntime::Current().Reset();
    startTime_ = lastTime_ = clock_->Now();
}

Application::~Application() {
    ObjectRuntime::Current().DestroyAll();
    tasks_->StopAll();
    posted_.clear();
    hooks_.clear();
    while (!serviceOrder_.empty()) {
        auto last = std::move(serviceOrder_.back());
        serviceOrder_.pop_back();
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->second == last) { services_.erase(it); break; }
        last.reset();
    }
    ObjectRuntime::Current().DestroyAll();  // anything a service made while going away
    tasks_.reset();
    g_current = nullptr;
}

Application& Application::Current() {
    if (!g_current) {
        Log::Write("Application::Current: no application exists; create engine::Application first");
        std::abort();
    }
    return *g_current;
}

bool Application::Exists() { return g_current != nullptr; }

void Application::Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

int Application::AddFrameHook(FramePhase phase, std::function<void()> fn) {
    int id = nextHook_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void Application::RemoveFrameHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.removed = true;
}

void Application::RunHooks(FramePhase phase) {
    // Index walk: hooks added meanwhile run from the next frame; removed ones are skipped.
    const size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i) {
        if (hooks_[i].removed || hooks_[i].phase != phase) continue;
        auto fn = hooks_[i].fn;
        fn();
    }
}

void Application::Step() {
    double now = clock_->Now();
    double udt = now - lastTime_;
    if (udt < 0) udt = 0;
    lastTime_ = now;
    Time::unscaledDeltaTime = float(udt);
    Time::deltaTime = float(udt * Time::timeScale);
    Time::unscaledTime += udt;
    Time::time += udt * Time::timeScale;
    ++Time::frameCount;

    auto& rt = ObjectRuntime::Current();
    RunHooks(FramePhase::Input);
    std::vector<std::function<void()>> posted = std::move(posted_);
    posted_.clear();
    for (auto& fn : posted) fn();
    RunHooks(FramePhase::Network);
    rt.RunStarts();
    rt.RunUpdates();
    tasks_->RunFrameWaits();
    RunHooks(FramePhase::Tweens);
    rt.RunLateUpdates();
    RunHooks(FramePhase::Scene);
    tasks_->RunEndOfFrame();
    rt.FlushDestroys();

    std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

void Application::Run(const std::function<bool()>& keepRunning) {
    using namespace std::chrono;
    while (keepRunning()) {
        auto begin = steady_clock::now();
        Step();
        if (targetFrameRate > 0) {
            auto frame = duration<double>(1.0 / targetFrameRate);
            auto spent = steady_clock::now() - begin;
            if (spent < frame) std::this_thread::sleep_for(frame - spent);
        }
    }
}

}  // namespace engine
