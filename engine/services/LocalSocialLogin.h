#pragma once
// Social login of the offline build: not available. Initialisation ends without the SDK being
// initialised, and log-ins and profile requests fail, each one frame later, with that reason.
#include "engine/services/DeferredCalls.h"
#include "engine/services/SocialLogin.h"

namespace engine::services {

class LocalSocialLogin final : public ISocialLogin {
public:
    static constexpr const char* kUnavailable = "social login is not available in the offline build";

    void Initialize(std::function<void()> onDone) override;
    bool IsInitialized() const override { return false; }
    bool IsLoggedIn() const override { return false; }
    void LogIn(const std::vector<std::string>& readPermissions,
               std::function<void(const SocialLoginResult&)> onResult) override;
    void RequestProfile(const std::string& path, std::function<void(const SocialProfileResult&)> onResult) override;

private:
    DeferredCalls deferred_;
};

}  // namespace engine::services
