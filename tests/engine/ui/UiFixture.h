/*
 * Shared base for the UI tests: it runs a test application, builds canvases, panels and buttons in
 * code, and offers a driver that clicks them. The Make helpers build on each other, from panel to
 * full-screen panel or button, and take their parent as an argument, so a canvas has to come
 * first. What happens ends up in two string lists: buttons made here add their names to clicks,
 * while events is free for a test's own listeners.
 */
#pragma once
// A test application with a 1440 x 2560 screen, canvases and controls built the way templates do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestApp.h"
#include "tests/support/UiDriver.h"

namespace ui_test {

using namespace engine;

// Writes "<event> <object>" for every pointer event it receives.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // The list is borrowed, not owned, and has to outlive this component, since the handlers write
    // to it without a check.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    void OnDrop(PointerEventData&) override { Add("drop"); }

private:
    // The name is read when the event arrives, and entries stand in the order of the calls, so one
    // list shared by several recorders shows the order between objects.
    void Add(const char* what) { log_->push_back(std::string(what) + " " + name()); }
    std::vector<std::string>* log_;
};

class UiTest : public ::testing::Test {
public:
    // Where canvases overlap, the one with the higher sortingOrder lies on top and takes the
    // clicks.
    GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* go = GameObject::CreateUI(name);
        go->AddComponent<CanvasScaler>();
        go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return go;
    }
    // A rectangle centred at `center` (offset from the parent's centre) with an image.
    GameObject* MakePanel(const std::string& name, GameObject* parent, Vector2 size, Vector2 center = {}) {
        GameObject* go = GameObject::CreateUI(name, parent->transform());
        go->rectTransform()->sizeDelta = size;
        go->rectTransform()->SetAnchoredPosition(center);
        go->AddComponent<Image>();
        return go;
    }
    // The empty size only fills the parameter; Stretch then makes the rectangle follow its parent.
    // The image from MakePanel is what lets it cover things beneath.
    GameObject* MakeFullScreen(const std::string& name, GameObject* parent) {
        GameObject* go = MakePanel(name, parent, {});
        go->rectTransform()->Stretch();
        return go;
    }
    Button* MakeButton(const std::string& name, GameObject* parent, const std::string& label, Vector2 center = {}) {
        GameObject* go = MakePanel(name, parent, {400, 160}, center);
        auto* button = go->AddComponent<Button>();
        GameObject* text = GameObject::CreateUI("Text", go->transform());
        text->rectTransform()->Stretch();
        text->AddComponent<Text>()->text = label;
        // The name is captured by value because the parameter is a reference that may be gone long
        // before the click.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Declared before the app: listeners may still write here while the app tears objects down.
    std::vector<std::string> clicks;
    std::vector<std::string> events;
    engine::testing::TestApp app;
    // Built from app and declared after it, so it is destroyed first and never outlives the
    // application it drives.
    engine::testing::UiDriver ui{app};
};

}  // namespace ui_test
