#pragma once
// The device and the running application. No callbacks.
#include <string>

namespace engine::services {

class IDevice {
public:
    virtual ~IDevice() = default;

    // The device's unique identifier: the same value in every run on this device. It identifies
    // the player's device login, so it is never written to the log.
    virtual std::string UniqueIdentifier() const = 0;
    virtual std::string Platform() const = 0;        // "Android"
    virtual std::string SystemLanguage() const = 0;  // an English language name: "Russian", "French", "Unknown"
    virtual std::string TimeZoneName() const = 0;
    virtual std::string AppIdentifier() const = 0;   // the application's package name
    virtual std::string AppVersion() const = 0;
    virtual std::string GraphicsDeviceType() const = 0;  // the graphics API in use: "OpenGLES2", "Vulkan", "Null"

    // Opens the address in the system browser (or the store app).
    virtual void OpenURL(const std::string& url) = 0;

    // Keep the screen from dimming and locking while the game runs.
    virtual void SetKeepScreenAwake(bool on) = 0;
    virtual bool KeepScreenAwake() const = 0;
    // Keep running (and the chat connected) while the app is in the background.
    virtual void SetRunInBackground(bool on) = 0;
    virtual bool RunInBackground() const = 0;
};

}  // namespace engine::services
