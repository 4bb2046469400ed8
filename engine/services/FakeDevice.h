/*
 * Answers each query from a public field, which a test may change at any moment; the next call
 * returns the new value. The two setters write the same fields their getters read, so code under
 * test and the test see one shared state. Nothing is deferred, so no Application is needed.
 */
#pragma once
// The device for tests: every value is a field the test sets; opened URLs are recorded.
#include <string>
#include <vector>

#include "engine/services/Device.h"

namespace engine::services {

class FakeDevice final : public IDevice {
public:
    std::string UniqueIdentifier() const override { return uniqueIdentifier; }
    std::string Platform() const override { return platform; }
    std::string SystemLanguage() const override { return systemLanguage; }
    std::string TimeZoneName() const override { return timeZoneName; }
    std::string AppIdentifier() const override { return appIdentifier; }
    std::string AppVersion() const override { return appVersion; }
    std::string GraphicsDeviceType() const override { return graphicsDeviceType; }
    // Records the address as given, repeats included, and opens nothing.
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    void SetKeepScreenAwake(bool on) override { keepScreenAwake = on; }
    bool KeepScreenAwake() const override { return keepScreenAwake; }
    void SetRunInBackground(bool on) override { runInBackground = on; }
    bool RunInBackground() const override { return runInBackground; }

    // The default is the same for every FakeDevice, so a test that needs two distinct devices must
    // set different identifiers.
    std::string uniqueIdentifier = "0123456789abcdef0123456789abcdef";
    std::string platform = "Android";
    std::string systemLanguage = "English";
    std::string timeZoneName = "UTC";
    std::string appIdentifier = "com.kestrune.client";
    std::string appVersion = "1.0.0";
    std::string graphicsDeviceType = "OpenGLES3";
    bool keepScreenAwake = false;
    bool runInBackground = false;
    std::vector<std::string> openedUrls;
};

}  // namespace engine::services
