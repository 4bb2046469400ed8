#pragma once
// The stored form of one local reminder, also the element of the data folder's file
// "notifications_data".
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "engine/services/Reminders.h"

namespace Plumwick::Game::Common {
using TimeClamperType = engine::services::TimeClamperType;
}  // namespace Plumwick::Game::Common

namespace Kestrune::Networking::Models {

struct NotificationModel {
    std::string Id;
    std::string Title;
    std::string BodyText;
    int DelayInSeconds = 0;
    Plumwick::Game::Common::TimeClamperType ClamperType = Plumwick::Game::Common::TimeClamperType::NoClamp;
    std::vector<std::string> Tags;  // stored empty
};
KESTRUNE_RECORD(NotificationModel, (), (Id, Title, BodyText, DelayInSeconds, ClamperType, Tags));

}  // namespace Kestrune::Networking::Models
