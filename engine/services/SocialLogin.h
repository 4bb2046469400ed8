#pragma once
// The social-network login SDK. Every callback comes later, on the main loop, once per call; a
// service destroyed first drops it. The SDK's access token stays inside it.
#include <functional>
#include <string>
#include <vector>

namespace engine::services {

struct SocialLoginResult {
    bool success = false;
    bool cancelled = false;  // the player closed the login
    std::string error;       // why it failed; empty on success and on cancel
};

struct SocialProfileResult {
    bool success = false;
    std::string json;   // the answer's JSON text on success
    std::string error;  // why it failed
};

class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;

    // Starts the SDK; onDone runs when that ends, successful or not (see IsInitialized).
    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual bool IsInitialized() const = 0;
    // True while a user is logged in through the SDK.
    virtual bool IsLoggedIn() const = 0;
    // Asks the player to log in granting the read permissions ("public_profile", "email").
    virtual void LogIn(const std::vector<std::string>& readPermissions,
                       std::function<void(const SocialLoginResult&)> onResult) = 0;
    // A GET of the logged-in user's graph path, such as "/me?fields=id,name,email".
    virtual void RequestProfile(const std::string& path, std::function<void(const SocialProfileResult&)> onResult) = 0;
};

}  // namespace engine::services
