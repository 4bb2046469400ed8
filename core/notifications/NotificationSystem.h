#pragma once
// The game's local reminders: a caller stores a reminder under an id, launches it, and cancels it
// by the same id (callers cancel first: a launch of an id still scheduled does nothing). One system
// per Application, on an object "NotificationSystem" kept across scenes, made on first use; at its
// wake-up it starts the scheduler and loads the models of the data folder's "notifications_data".
// Main loop only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/notifications/NotificationAndroidCenter.h"
#include "engine/object/Behaviour.h"
#include "records/NotificationRecords.h"

namespace Plumwick::Game::Common {

class NotificationSystem : public engine::Behaviour {
public:
    static constexpr const char* FILENAME = "notifications_data";
    static constexpr const char* CONTROLLER = "static-data/GetNotificationsStaticData";

    using NotificationModel = Kestrune::Networking::Models::NotificationModel;

    static NotificationSystem& Instance();
    static NotificationSystem* Find();

    std::unique_ptr<NotificationCenter> _notificationCenter;
    std::map<std::string, NotificationModel> _notificationsData;

    // Stores the model under id, replacing one stored before.
    void AddNotificationData(const std::string& id, const std::string& title, const std::string& bodyText,
                             int delayInSeconds, TimeClamperType timeClamperType);
    // Hands the stored model to the scheduler; nothing for an unknown id or without a scheduler.
    void LaunchNotification(const std::string& notificationID);
    // The scheduler cancels that id; the stored model stays.
    void CancelNotification(const std::string& notificationID);

    // Nothing calls it; the server list it names is not fetched.
    std::vector<NotificationModel> GetDataFromServer();
    // The models of the local file; empty when it is missing or damaged.
    std::vector<NotificationModel> GetDataFromLocal();

    void Awake() override;
    void OnDestroy() override;

private:
    void StartNotificationsCenter();
    void ReceiveNotificationsData();
};

}  // namespace Plumwick::Game::Common
