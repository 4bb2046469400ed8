// Describing a screen for the terminal client (`screen`, and the "popup" line of the screen log)
// with a popup of 1,000 pressable rows against one of 10. Each row is a button with a frame, a
// name, a rank and a small pressable badge, all on screen, so every row needs its hit test; the
// description should grow with what is shown, at most 150x for 100x the rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/ScreenLog.h"
#include "bench/BenchRatio.h"
#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "tests/support/TestApp.h"

namespace {

// Discards what is written: the description is measured, not the terminal.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                          engine::Vector2 center) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, parent->transform());
    go->rectTransform()->sizeDelta = size;
    go->rectTransform()->SetAnchoredPosition(center);
    go->AddComponent<engine::Image>();
    return go;
}

void Label(engine::GameObject* parent, const std::string& name, const std::string& text) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, parent->transform());
    go->rectTransform()->Stretch();
    go->AddComponent<engine::Text>()->text = text;
}

// A scene with a few buttons of its own under a full-screen popup holding `rows` rows.
struct Screen {
    engine::testing::TestApp app;
    NullBuffer discard;
    std::ostream out{&discard};
    Kestrune::App::ScreenLog log{out};

    explicit Screen(int rows) {
        engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::Canvas>();
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* menu = Panel("Menu" + std::to_string(i), canvas, {160, 120}, {-600.0f + 160 * i, -1200});
            menu->AddComponent<engine::Button>();
            Label(menu, "Text", "Menu " + std::to_string(i));
        }
        engine::GameObject* popup = Panel("PopupGuild", canvas, {}, {});
        popup->rectTransform()->Stretch();
        popup->AddComponent<Popup>()->canvasGroup->alpha = 1;
        Label(popup, "Title", "Ravens of the North");
        engine::GameObject* view = Panel("Viewport", popup, {1440, 2400}, {0, 0});
        view->AddComponent<engine::Mask>();
        // Rows in a grid that fills the view, every one of them on screen.
        const float width = 1440.0f / 40, height = 2400.0f / 40;
        for (int i = 0; i < rows; ++i) {
            float x = -720 + width * (float(i % 40) + 0.5f), y = 1200 - height * (float(i / 40 % 40) + 0.5f);
            engine::GameObject* row = Panel("Row", view, {width, height}, {x, y});
            row->AddComponent<engine::Button>();
            Label(row, "Name", "Player " + std::to_string(i));
            Label(row, "Rank", "SOLDIER");
            engine::GameObject* badge = Panel("Badge", row, {width / 3, height / 3}, {0, 0});
            badge->AddComponent<engine::Button>();
        }
        app.Step();
    }
};

void Describe(benchmark::State& state) {
    Screen screen(int(state.range(0)));
    for (auto _ : state) screen.log.PrintScreen();
}
BENCHMARK(Describe)->Name("describe_10")->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(Describe)->Name("describe_1000")->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndPrintRatios(argc, argv, {{"describe_1000", "describe_10", 150}});
}
