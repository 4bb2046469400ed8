#pragma once
// A terminal player's console over a test application: commands run as main() runs them, the
// actions they start stepped frame by frame on the manual clock.
#include <sstream>
#include <string>

#include "app/Commands.h"
#include "app/PlayerActions.h"
#include "app/ScreenLog.h"
#include "core/popups/Popup.h"
#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiFixture.h"

namespace app_test {

using namespace engine;

class ConsoleTest : public ui_test::UiTest {
protected:
    // What the line printed, once the action it started has run its frames.
    std::string Run(const std::string& line) {
        out.str("");
        commands.Run(line, 0);  // as main() does: a command or Busy between frames
        app.Step();
        for (int i = 0; i < 50 && actions.Busy(); ++i) app.Step();
        return out.str();
    }
    // A popup as a scene shows it: faded in, over `size` (the whole screen when empty).
    GameObject* MakePopup(const std::string& name, GameObject* parent, Vector2 size = {}, Vector2 center = {}) {
        GameObject* go = size.x == 0 ? MakeFullScreen(name, parent) : MakePanel(name, parent, size, center);
        go->AddComponent<Popup>()->canvasGroup->alpha = 1;
        return go;
    }
    InputField* MakeField(const std::string& name, GameObject* parent, Vector2 center = {}) {
        GameObject* go = MakePanel(name, parent, {800, 120}, center);
        GameObject* label = GameObject::CreateUI("Text", go->transform());
        label->rectTransform()->Stretch();
        auto* field = go->AddComponent<InputField>();
        field->textComponent = label->AddComponent<Text>();
        return field;
    }
    GameObject* MakeText(const std::string& name, GameObject* parent, const std::string& text) {
        GameObject* go = GameObject::CreateUI(name, parent->transform());
        go->AddComponent<Text>()->text = text;
        return go;
    }

    std::ostringstream out;
    Kestrune::App::ScreenLog screen{out};
    Kestrune::App::PlayerActions actions{out};
    Kestrune::App::Commands commands{out, screen, actions};
};

}  // namespace app_test
