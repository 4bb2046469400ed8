#pragma once
// The older daily-task row and its popup, which no screen opens any more: a task's texts, its
// progress on the action button and its reward icons. Main loop only.
#include "core/popups/Popup.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "records/EconomyRecords.h"

class DailyTaskUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::Text> ActionButtonText;
    engine::Ref<engine::GameObject> RewardPosition;
    engine::Template rewardIcon;  // a RewardIconUI

    void PopulateWithInfo(const Kestrune::DailyTask& data);
};

class PopupDailyBonuses : public Popup {
public:
    engine::Ref<engine::GameObject> Content;
    engine::Template taskRow;  // a DailyTaskUI
    engine::Ref<engine::Button> EmptyButton;
    engine::Ref<engine::Button> GreenButton;

    void OnCloseButtonClick();
};
