#pragma once
// The older journey ship list: "PopupShip" lists three ships from "EnterJourney.do", the refresh
// popup "ShipUpdatePopup" counts down to the next free refresh and refreshes the list with
// "RefreshJourney.do", and a ship card opens its detail popup. No shipped screen opens it. Main
// loop only.
#include <string>

#include "core/controller/BaseScene.h"
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A server count as text: the whole number it starts with, 0 when it has none.
long long ShipNumber(const std::string& text);

class BackTimer : public engine::Behaviour {
public:
    float timeRemainig = 0;
    engine::Ref<engine::Text> TimerText;

    // "1h.5m.3s." for 3903 seconds; whole parts, no leading zeros.
    static std::string Format(float seconds);
    void RunTimer(float timeLeft);
    void Update() override;

private:
    engine::Task Tick();
};

class ShipFullInfoPopup : public Popup {
public:
    engine::Ref<engine::Text> shipName;
    engine::Ref<engine::Text> shipInfoDescription;
    engine::Ref<engine::Text> shipHint;
    engine::Ref<engine::Image> shipIcon;
    engine::Ref<engine::Transform> requiredCards;
};

class ShipManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> shipPrice;
    engine::Ref<engine::Text> shipName;
    engine::Ref<engine::Text> shipDescription;
    engine::Ref<engine::Text> wanderingBoss;
    engine::Ref<engine::Text> prizeCard;
    engine::Ref<engine::Image> shipIcon;
    engine::Template ShipInfoPopup;
    std::string shipInfoDesc;

    void InitiateShip(const std::string& shipPrice, const std::string& shipInfoDescription, const std::string& shipName,
                      const std::string& shipDescription, const std::string& wanderingBoss, const std::string& prizeCard);
    void ShowShipFullInfo();
};

class PopupShip : public Popup {
public:
    engine::Ref<engine::Transform> GridParent;
    engine::Template ShipPrefab;
    engine::Ref<BaseScene> Scene;
    std::string RefreshCost;
    std::string RefreshTime;

    static constexpr const char* kTemplate = "PopupShip";

    void OnEnable() override;
    void ReloadWindow(std::function<void(bool)> callback);
    void RefreshShipListPopup();
    void GetAnswer();
    void GetAvaliableShips() {}
};

class ShipUpdateListPopup : public Popup {
public:
    engine::Ref<engine::Text> RefreshCost;
    engine::Ref<engine::Text> ShipsRefresh;
    engine::Ref<engine::Text> ShipsRefreshAvaliability;
    engine::Ref<engine::Text> ShipsRefreshTime;
    engine::Ref<engine::Text> GemsInBank;
    engine::Ref<engine::Text> YourGems;
    engine::Ref<engine::GameObject> Ship;  // carries the countdown
    engine::Template ErrorPrefab;
    engine::Ref<engine::GameObject> Shipzor;
    float timeRemaining = 0;

    static constexpr const char* kTemplate = "ShipUpdatePopup";

    void Start() override;
    void GetAnswer();
    void RefreshShips();
    void StartOver();
};

namespace ShipList {
void RegisterTemplates();
}
