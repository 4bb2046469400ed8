#include "engine/services/LocalDevice.h"

#include <openssl/rand.h>
#include <sys/stat.h>

#include <cstdlib>
#include <random>

#include "engine/log/Log.h"
#include "engine/loop/Application.h"

namespace engine::services {
namespace {

const char* kDeviceLog = "Device (local): ";

std::string RandomHex128() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        std::random_device device;  // the kernel's source on Linux
        for (auto& b : bytes) b = static_cast<unsigned char>(device());
    }
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

std::string Trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool ReadableByOthers(const std::optional<std::filesystem::path>& file) {
    struct stat st {};
    return file && ::stat(file->c_str(), &st) == 0 && (st.st_mode & 077) != 0;
}

}  // namespace

LocalDevice::LocalDevice(DataFolder folder, LocalDeviceOptions options)
    : folder_(std::move(folder)), options_(std::move(options)) {}

std::string LocalDevice::UniqueIdentifier() const {
    if (!options_.deviceId.empty()) return options_.deviceId;
    if (!id_) id_ = LoadOrCreateId();
    return *id_;
}

std::string LocalDevice::LoadOrCreateId() const {
    if (auto stored = folder_.ReadText(kIdFile)) {
        std::string id = Trimmed(*stored);
        if (!id.empty()) {
            // Written by a build that left it readable by others: replaced by an owner-only copy.
            if (ReadableByOthers(folder_.FullPath(kIdFile)) && !folder_.WriteText(kIdFile, *stored))
                Log::Write(std::string(kDeviceLog) + "the device id file stays readable by others");
            return id;
        }
    }
    std::string id = RandomHex128();
    if (folder_.WriteText(kIdFile, id)) Log::Write(std::string(kDeviceLog) + "made a new device id");
    else Log::Write(std::string(kDeviceLog) + "made a new device id for this run only: it could not be stored");
    return id;
}

std::string LocalDevice::SystemLanguage() const {
    if (!options_.systemLanguage.empty()) return options_.systemLanguage;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return LanguageOfLocale(value);
    return "Unknown";
}

std::string LocalDevice::LanguageOfLocale(const std::string& locale) {
    static const std::pair<const char*, const char*> kLanguages[] = {
        {"en", "English"},   {"ru", "Russian"},   {"uk", "Ukrainian"}, {"be", "Belarusian"}, {"fr", "French"},
        {"de", "German"},    {"it", "Italian"},   {"es", "Spanish"},   {"pt", "Portuguese"}, {"pl", "Polish"},
        {"tr", "Turkish"},   {"nl", "Dutch"},     {"sv", "Swedish"},   {"cs", "Czech"},      {"zh", "Chinese"},
        {"ja", "Japanese"},  {"ko", "Korean"},    {"ar", "Arabic"},
    };
    const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    for (const auto& [iso, language] : kLanguages)
        if (code == iso) return language;
    return "Unknown";
}

std::string LocalDevice::TimeZoneName() const { return Application::Current().wallClock().TimeZoneName(); }

void LocalDevice::OpenURL(const std::string& url) { Log::Write(std::string(kDeviceLog) + "open URL " + url); }

void LocalDevice::SetKeepScreenAwake(bool on) {
    keepAwake_ = on;
    Log::Write(std::string(kDeviceLog) + (on ? "screen kept awake" : "screen may sleep"));
}

void LocalDevice::SetRunInBackground(bool on) {
    runInBackground_ = on;
    Log::Write(std::string(kDeviceLog) + (on ? "keeps running in the background" : "pauses in the background"));
}

}  // namespace engine::services
