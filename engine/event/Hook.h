#pragma once
// A slot through which a lower layer calls code that a higher layer installs when it registers.
// Until something is installed (and after Reset) a call runs the fallback given at construction;
// the text form of the fallback writes that text to the debug log and returns a default value, so
// a caller never needs to know whether the higher layer is there. Process-wide, like template
// registration: install at start; installing again replaces. Main loop only.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
public:
    using Fn = std::function<R(Args...)>;

    explicit Hook(Fn fallback) : fallback_(std::move(fallback)) {}
    explicit Hook(std::string missing)
        : fallback_([missing = std::move(missing)](Args...) -> R {
              Log::Write(missing);
              if constexpr (!std::is_void_v<R>) return R{};
          }) {}

    void Install(Fn fn) { fn_ = std::move(fn); }
    void Reset() { fn_ = nullptr; }
    bool Installed() const { return bool(fn_); }

    R operator()(Args... args) const {
        // A copy: the call may install or reset this very hook.
        Fn fn = fn_ ? fn_ : fallback_;
        return fn(std::forward<Args>(args)...);
    }

private:
    Fn fallback_;
    Fn fn_;
};

}  // namespace engine
