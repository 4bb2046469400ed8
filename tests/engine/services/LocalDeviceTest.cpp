/*
 * Checks the local device service: the identifier it creates and stores in the data folder, the
 * permissions of that file, the values taken from its options, and the mapping from locale codes
 * to language names. Most tests build a new LocalDevice for each question, so an answer that stays
 * the same must have come from the stored file and not from memory.
 */
#include "engine/services/LocalDevice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/log/Log.h"
#include "tests/support/TestApp.h"

namespace {

using namespace engine::services;
using engine::testing::TestApp;

// 32 hexadecimal digits of 4 bits each make 128 bits. Capitals and dashes are rejected.
bool IsHex128(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(LocalDeviceTest, IdIsMadeOnceAndKeptAcrossInstancesWithoutBeingLogged) {
    TestApp app;
    engine::DataFolder folder(app.dataDir());
    engine::LogCapture log;
    const std::string id = LocalDevice(folder).UniqueIdentifier();
    EXPECT_TRUE(IsHex128(id)) << id;
    EXPECT_EQ(LocalDevice(folder).UniqueIdentifier(), id);
    // The file holds the identifier and nothing else; a trailing newline would already make this
    // fail.
    EXPECT_EQ(folder.ReadText(LocalDevice::kIdFile), id);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(id), std::string::npos) << line;

    // Another device (another data folder) gets another id.
    EXPECT_NE(LocalDevice(engine::DataFolder(app.dataDir() / "other")).UniqueIdentifier(), id);
}

TEST(LocalDeviceTest, TheIdFileIsOwnerOnlyAndAnOlderWiderOneIsNarrowed) {
    TestApp app;
    // The local variable hides the function of the same name, hence the leading :: on the calls.
    // It keeps the old mask, which must be put back because the mask belongs to the whole process.
    const ::mode_t umask = ::umask(0);  // wide open, so the modes seen are the ones asked for
    engine::DataFolder folder(app.dataDir());
    const auto file = app.dataDir() / LocalDevice::kIdFile;
    auto mode = [&] {
        struct stat st {};
        ::stat(file.c_str(), &st);
        // Drops the file type bits that st_mode also carries. If stat fails, the zeroed struct
        // gives 0, which does not equal 0600.
        return st.st_mode & 07777;
    };
    const std::string id = LocalDevice(folder).UniqueIdentifier();
    EXPECT_EQ(mode(), 0600u);

    ::chmod(file.c_str(), 0644);  // as an earlier build left it
    // Just reading an existing identifier takes the file from 0644 back to 0600, and the
    // identifier is kept.
    EXPECT_EQ(LocalDevice(folder).UniqueIdentifier(), id);
    ::umask(umask);
    EXPECT_EQ(mode(), 0600u);
    EXPECT_EQ(folder.ReadText(LocalDevice::kIdFile), id);
}

TEST(LocalDeviceTest, SettingOverridesTheStoredIdWithoutReplacingIt) {
    TestApp app;
    engine::DataFolder folder(app.dataDir());
    const std::string stored = LocalDevice(folder).UniqueIdentifier();
    LocalDeviceOptions options;
    options.deviceId = "test-device-7";
    EXPECT_EQ(LocalDevice(folder, options).UniqueIdentifier(), "test-device-7");
    // Without the option the stored identifier returns, so the override was never written to the
    // file.
    EXPECT_EQ(LocalDevice(folder).UniqueIdentifier(), stored);
}

TEST(LocalDeviceTest, ReportsTheAndroidPlatformAndTheWallClocksZone) {
    TestApp app;
    LocalDeviceOptions options;
    options.appVersion = "2.3.1";
    options.systemLanguage = "Ukrainian";
    LocalDevice device(engine::DataFolder(app.dataDir()), options);
    EXPECT_EQ(device.Platform(), "Android");
    EXPECT_EQ(device.AppVersion(), "2.3.1");
    EXPECT_EQ(device.SystemLanguage(), "Ukrainian");
    // Compared with the app's own clock rather than a fixed zone name, so the result does not
    // depend on the machine.
    EXPECT_EQ(device.TimeZoneName(), app.wallClock().TimeZoneName());
    device.SetKeepScreenAwake(true);
    EXPECT_TRUE(device.KeepScreenAwake());
    engine::LogCapture log;
    device.OpenURL("https://example.org/page");
    EXPECT_TRUE(log.Contains("https://example.org/page"));
}

TEST(LocalDeviceTest, LanguageComesFromTheLocaleCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "Russian"}, {"uk_UA", "Ukrainian"}, {"be_BY.UTF-8", "Belarusian"}, {"fr", "French"},
        {"de_DE@euro", "German"},   {"en_GB.UTF-8", "English"}, {"C.UTF-8", "Unknown"},   {"", "Unknown"},
    };
    // The language part decides, whatever region, encoding or modifier follows: "de_DE@euro" is
    // German and a bare "fr" is French. "C.UTF-8" and an empty locale name no language and give
    // "Unknown".
    for (const auto& [locale, language] : cases) EXPECT_EQ(LocalDevice::LanguageOfLocale(locale), language) << locale;
}

}  // namespace
