#pragma once
// Shared by the tab and bar widget tests: an application on a manual clock whose settings point
// at its own data folder (the side bar keeps its choice in the preferences there), a screen
// canvas, and labelled content panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controller/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

namespace widgets_test {

inline engine::GameObject* MakeCanvas(const std::string& name) {
    auto* go = engine::GameObject::CreateUI(name);
    go->AddComponent<engine::CanvasScaler>();
    go->AddComponent<engine::Canvas>();
    return go;
}

// Made before the app: listeners may still write here while the app tears objects down.
struct WidgetRecords {
    std::vector<std::string> calls;
    engine::LogCapture log;
};

class WidgetTest : public engine::testing::GameTest<WidgetRecords> {
protected:
    WidgetTest() { canvas = MakeCanvas("Canvas"); }

    // A page (the content of a tab) below the tab bar, shown or hidden as a template leaves it.
    engine::GameObject* Page(const std::string& name, bool shown) {
        auto* page = Kestrune::UiBuild::Child(canvas, name, {0, -200}, {1200, 1400});
        page->SetActive(shown);
        return page;
    }
    int LogCount(const std::string& line) const {
        int n = 0;
        for (const auto& l : log.Lines()) n += l == line;
        return n;
    }

    engine::testing::UiDriver ui{app};
    engine::GameObject* canvas = nullptr;
};

}  // namespace widgets_test
