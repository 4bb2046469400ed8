/*
 * Keeps a map of reminder models and feeds the scheduler from it. Awake claims the single
 * instance, creates the Android center and then fills the map from the local file;
 * AddNotificationData can add to the map or overwrite it later. Launching looks a model up by key
 * and hands it to the center, while cancelling passes the id straight on without consulting the
 * map.
 */
#include "core/notifications/NotificationSystem.h"

#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/object/Persistent.h"
#include "engine/services/Services.h"

namespace Plumwick::Game::Common {

NotificationSystem& NotificationSystem::Instance() {
    return engine::Persistent<NotificationSystem>::Current("NotificationSystem");
}
NotificationSystem* NotificationSystem::Find() { return engine::Persistent<NotificationSystem>::Find(); }

void NotificationSystem::Awake() {
    // A second instance returns before creating a center or loading models, so only the claimed
    // one gets that far.
    if (!engine::Persistent<NotificationSystem>::Claim(this)) {
        engine::Log::Write("NotificationSystem: a notification system is registered already; this one goes");
        engine::Object::Destroy(gameObject());
        return;
    }
    StartNotificationsCenter();
    ReceiveNotificationsData();
}

void NotificationSystem::OnDestroy() { engine::Persistent<NotificationSystem>::Release(this); }

void NotificationSystem::StartNotificationsCenter() {
    _notificationCenter = std::make_unique<NotificationAndroidCenter>(
        engine::services::Services::Current().Notifications(), engine::Application::Current().wallClock());
    engine::Log::Write("Android notificator started!");
}

void NotificationSystem::ReceiveNotificationsData() {
    for (NotificationModel& model : GetDataFromLocal()) {
        // A model without an Id is filed under its Title: Id "" and Title "Energy" gives the key
        // "Energy". With both empty it is skipped, and for a repeated key the first model stays,
        // unlike AddNotificationData, where the last one wins.
        const std::string key = !model.Id.empty() ? model.Id : model.Title;
        if (key.empty() || _notificationsData.count(key)) continue;
        // The key is a copy of its own, so moving the model out of the loaded list cannot disturb
        // it.
        _notificationsData.emplace(key, std::move(model));
    }
}

std::vector<NotificationSystem::NotificationModel> NotificationSystem::GetDataFromLocal() {
    auto list = Kestrune::IOManager::LoadJSONFile<std::vector<NotificationModel>>("", FILENAME);
    return list ? *list : std::vector<NotificationModel>{};
}

std::vector<NotificationSystem::NotificationModel> NotificationSystem::GetDataFromServer() { return {}; }

void NotificationSystem::AddNotificationData(const std::string& id, const std::string& title,
                                             const std::string& bodyText, int delayInSeconds,
                                             TimeClamperType timeClamperType) {
    _notificationsData[id] = NotificationModel{id, title, bodyText, delayInSeconds, timeClamperType, {}};
}

void NotificationSystem::LaunchNotification(const std::string& notificationID) {
    auto model = _notificationsData.find(notificationID);
    // The center is null until Awake has created it, so a launch before that is ignored.
    if (model == _notificationsData.end() || !_notificationCenter) return;
    _notificationCenter->AddToScheduler(model->second);
}

void NotificationSystem::CancelNotification(const std::string& notificationID) {
    if (_notificationCenter) _notificationCenter->CancelNotification(notificationID);
}

}  // namespace Plumwick::Game::Common
