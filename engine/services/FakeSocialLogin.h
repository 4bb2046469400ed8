#pragma once
// Social login for tests: calls wait until the test answers them, oldest first; answers reach the
// caller on the next frame. The state the answers change (initialised, logged in) changes then.
#include <deque>
#include <string>
#include <vector>

#include "engine/services/DeferredCalls.h"
#include "engine/services/SocialLogin.h"

namespace engine::services {

class FakeSocialLogin final : public ISocialLogin {
public:
    void Initialize(std::function<void()> onDone) override { inits_.push_back(std::move(onDone)); }
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    void LogIn(const std::vector<std::string>& readPermissions,
               std::function<void(const SocialLoginResult&)> onResult) override;
    void RequestProfile(const std::string& path, std::function<void(const SocialProfileResult&)> onResult) override;

    bool initialized = false;
    bool loggedIn = false;
    std::vector<std::vector<std::string>> logInPermissions;
    std::vector<std::string> profilePaths;

    // Each ends the oldest open call of its kind; false when none is open.
    bool EndInitialization(bool nowInitialized);
    bool EndLogIn(const SocialLoginResult& result);  // a success also logs the user in
    bool AnswerProfile(const SocialProfileResult& result);

private:
    std::deque<std::function<void()>> inits_;
    std::deque<std::function<void(const SocialLoginResult&)>> logIns_;
    std::deque<std::function<void(const SocialProfileResult&)>> profiles_;
    DeferredCalls deferred_;
};

}  // namespace engine::services
