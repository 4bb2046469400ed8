#pragma once
// A panel that slides in from one edge and out again, with an open and a close button. A bar with
// a non-blank barID remembers in the preferences, under "SideBar " + barID, whether the player
// left it open (1) or closed (0); a missing key reads as closed. The bar's object is inactive
// while it is hidden. Moves stop the bar's running move first, so the last one asked for wins.
// Main loop only; needs a current Application (the preference store is per application).
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Orvenna_Main::Scripts::GUI {

class SideBar : public engine::Behaviour {
public:
    enum class Position : int { TOP = 0, BOTTOM = 1, LEFT = 2, RIGHT = 3 };

    Position position = Position::RIGHT;
    bool hideOnStart = true;
    std::string barID;
    bool customPaddingPosition = false;  // the shown place is where the template put the bar
    float tweenTime = 0.7f;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> closeButton;

    // Placement: the two buttons get their actions (their runtime listeners are replaced), the
    // anchors follow `position`, the shown and hidden places are taken; with hideOnStart the bar
    // moves to the hidden place at once.
    void Awake() override;
    // Shows or hides the bar at once by the stored choice (see the class comment).
    void Start() override;

    // Shown, drawn on top of its siblings, slides to its shown place in tweenTime; the open button
    // hides as the slide starts.
    void ShowPanel();
    // Slides to its hidden place in tweenTime; then the open button is shown (unless
    // hideAlsoOpenButton) and the bar's object is hidden.
    void HidePanel(bool hideAlsoOpenButton);

    static std::string PreferenceKey(const std::string& barID) { return "SideBar " + barID; }

private:
    bool Vertical() const { return position == Position::TOP || position == Position::BOTTOM; }
    void Place();
    void MoveOnAxis(float to, float seconds, std::function<void()> onStart, std::function<void()> onComplete);
    void Remember(int open) const;

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _startPosition;
    float _tweenDistanceToHide = 0;
};

// A side bar of `size` on `position`'s edge of `parent`, with a close button inside it and an open
// button "OpenButton" beside it in `parent` at `openButtonAt`; labels "Close" and "Open".
SideBar* BuildSideBar(engine::GameObject* parent, std::string name, SideBar::Position position, engine::Vector2 size,
                      std::string barID, engine::Vector2 openButtonAt);

}  // namespace Orvenna_Main::Scripts::GUI
