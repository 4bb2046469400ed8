#pragma once
// The device of the offline build. The unique identifier is the `deviceId` setting when one is
// given (then nothing is stored); otherwise it is read from "services/device-id" in the data folder,
// or, on the first run, made once from 128 random bits (32 lowercase hex digits) and stored there,
// readable by its owner only (0600).
// When it cannot be stored the identifier still holds for this run (logged) and is made anew next
// run. URLs are logged, not opened. Time zone from the Application's wall clock.
#include <optional>
#include <string>

#include "engine/services/Device.h"
#include "engine/storage/DataFolder.h"

namespace engine::services {

struct LocalDeviceOptions {
    std::string deviceId;                           // empty: generated once, kept in the data folder
    std::string appIdentifier = "com.kestrune.client";
    std::string appVersion = "1.0.0";
    std::string systemLanguage;                     // empty: from LC_ALL, LC_MESSAGES or LANG
};

class LocalDevice final : public IDevice {
public:
    static constexpr const char* kIdFile = "services/device-id";

    LocalDevice(DataFolder folder, LocalDeviceOptions options = {});

    std::string UniqueIdentifier() const override;
    std::string Platform() const override { return "Android"; }
    std::string SystemLanguage() const override;
    std::string TimeZoneName() const override;
    std::string AppIdentifier() const override { return options_.appIdentifier; }
    std::string AppVersion() const override { return options_.appVersion; }
    std::string GraphicsDeviceType() const override { return "Null"; }  // nothing is drawn

    void OpenURL(const std::string& url) override;
    void SetKeepScreenAwake(bool on) override;
    bool KeepScreenAwake() const override { return keepAwake_; }
    void SetRunInBackground(bool on) override;
    bool RunInBackground() const override { return runInBackground_; }

    // The English name of a locale text's language ("ru_RU.UTF-8" -> "Russian"); "Unknown" otherwise.
    static std::string LanguageOfLocale(const std::string& locale);

private:
    std::string LoadOrCreateId() const;

    mutable DataFolder folder_;
    LocalDeviceOptions options_;
    mutable std::optional<std::string> id_;
    bool keepAwake_ = false;
    bool runInBackground_ = false;
};

}  // namespace engine::services
