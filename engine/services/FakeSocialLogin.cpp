/*
 * Holds callbacks in one queue per kind of call, so a waiting login does not block a profile
 * answer. The test's ending call removes the oldest entry at once, but its effect and callback run
 * in the next frame.
 */
#include "engine/services/FakeSocialLogin.h"

namespace engine::services {

void FakeSocialLogin::LogIn(const std::vector<std::string>& readPermissions,
                            std::function<void(const SocialLoginResult&)> onResult) {
    logInPermissions.push_back(readPermissions);
    logIns_.push_back(std::move(onResult));
}

void FakeSocialLogin::RequestProfile(const std::string& path,
                                     std::function<void(const SocialProfileResult&)> onResult) {
    profilePaths.push_back(path);
    profiles_.push_back(std::move(onResult));
}

bool FakeSocialLogin::EndInitialization(bool nowInitialized) {
    if (inits_.empty()) return false;
    deferred_.Post([this, nowInitialized, done = std::move(inits_.front())] {
        // Set before the callback, so code inside it already sees the new state; it is set even
        // when the callback is empty.
        initialized = nowInitialized;
        if (done) done();
    });
    inits_.pop_front();
    return true;
}

bool FakeSocialLogin::EndLogIn(const SocialLoginResult& result) {
    if (logIns_.empty()) return false;
    deferred_.Post([this, result, done = std::move(logIns_.front())] {
        // A failed result leaves loggedIn as it was, so an earlier login survives it.
        if (result.success) loggedIn = true;
        if (done) done(result);
    });
    logIns_.pop_front();
    return true;
}

bool FakeSocialLogin::AnswerProfile(const SocialProfileResult& result) {
    if (profiles_.empty()) return false;
    deferred_.Post([result, done = std::move(profiles_.front())] {
        if (done) done(result);
    });
    profiles_.pop_front();
    return true;
}

}  // namespace engine::services
