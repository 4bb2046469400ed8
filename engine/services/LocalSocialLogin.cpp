#include "engine/services/LocalSocialLogin.h"

#include "engine/log/Log.h"

namespace engine::services {

void LocalSocialLogin::Initialize(std::function<void()> onDone) {
    deferred_.Post([onDone = std::move(onDone)] {
        Log::Write(std::string("Social login (local): initialisation ended: ") + kUnavailable);
        if (onDone) onDone();
    });
}

void LocalSocialLogin::LogIn(const std::vector<std::string>& readPermissions,
                             std::function<void(const SocialLoginResult&)> onResult) {
    deferred_.Post([onResult = std::move(onResult)] {
        Log::Write(std::string("Social login (local): log-in failed: ") + kUnavailable);
        if (onResult) onResult({false, false, kUnavailable});
    });
}

void LocalSocialLogin::RequestProfile(const std::string& path,
                                      std::function<void(const SocialProfileResult&)> onResult) {
    deferred_.Post([onResult = std::move(onResult)] {
        Log::Write(std::string("Social login (local): profile request failed: ") + kUnavailable);
        if (onResult) onResult({false, "", kUnavailable});
    });
}

}  // namespace engine::services
