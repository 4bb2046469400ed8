// The city's two local reminders: the inactivity reminder, re-armed three days ahead on every
// visit, and the one-time novice reminder for tomorrow evening.
#include <chrono>

#include "campaign/CityScene.h"
#include "core/controller/GameController.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/loop/Application.h"
#include "model/config/Preferences.h"

namespace Kestrune {
namespace {

using Plumwick::Game::Common::NotificationSystem;
using Plumwick::Game::Common::TimeClamperType;

}  // namespace

// The old reminder is cancelled before the new one is added, so each visit moves it to 259200
// seconds (3 days) from now.
void CityScene::StartInactiveNotification() {
    GameController& controller = GameController::Instance();
    NotificationSystem& reminders = NotificationSystem::Instance();
    reminders.CancelNotification("InactiveReminder");
    reminders.AddNotificationData("InactiveReminder", controller.GetTranslate("You haven't logged in for 3 days"),
                                  controller.GetTranslate("Hero, Aldmoor needs your help!"), 259200,
                                  TimeClamperType::AfterSafeTime);
    reminders.LaunchNotification("InactiveReminder");
}

// Runs once per stored preferences, and not above level 10. A player who is past that level gets
// no reminder and no stored mark.
void CityScene::StartNoviceNotification() {
    engine::Prefs& prefs = Preferences::Current();
    if (prefs.HasKey("NoviceNotifyAlreadyDone") || PlayerLevel() > 10) return;
    const engine::IWallClock& clock = engine::Application::Current().wallClock();
    const std::int64_t now =
        std::chrono::floor<std::chrono::seconds>(clock.Now().time_since_epoch()).count();
    // Days are counted in local time, so the offset is added before rounding to midnight and taken
    // off again for the target.
    const std::int64_t offset = clock.UtcOffsetSeconds();
    const std::int64_t local = now + offset;
    // Rounds down to local midnight, also before the epoch, where plain division would round
    // towards zero. With now = 96400 and an offset of 3600, local is 100000, today 86400 and
    // target 241200, a delay of 144800 seconds.
    const std::int64_t today = (local >= 0 ? local / 86400 : (local - 86399) / 86400) * 86400;
    const std::int64_t target = today + 86400 + 20 * 3600 - offset;  // tomorrow at 20:00:00, local
    GameController& controller = GameController::Instance();
    NotificationSystem& reminders = NotificationSystem::Instance();
    reminders.AddNotificationData("NoviceReminder", controller.GetTranslate("Your army is bored."),
                                  controller.GetTranslate("It's time to cheer them up!"), int(target - now),
                                  TimeClamperType::AfterSafeTime);
    reminders.LaunchNotification("NoviceReminder");
    // Stored after the launch and saved at once, so later visits return at the HasKey check.
    prefs.SetInt("NoviceNotifyAlreadyDone", 1);
    prefs.Save();
}

}  // namespace Kestrune
