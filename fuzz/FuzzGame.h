#pragma once
// What the fuzz targets share: a quiet log, and a fresh game per input (an application on a manual
// clock with a plain scene open and every popup the answer handling can show), so no input sees
// what an earlier one left behind.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleSubsystem.h"
#include "campaign/CampaignSubsystem.h"
#include "cards/CardsSubsystem.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/popups/AnswerPopups.h"
#include "core/popups/Popup.h"
#include "engine/json/Reader.h"
#include "engine/json/Writer.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "model/config/ClientSettings.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "tests/support/PlainScene.h"
#include "tests/support/TestApp.h"
#include "widgets/WidgetsSubsystem.h"

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Once per process: the log goes nowhere (it would cost more than the parsing) unless
// KESTRUNE_FUZZ_LOG is set, as when replaying one input; no request can reach a server (a
// refused loopback port).
// The reader's fast path must give what the full reader gives: the same record written out, or
// the same refusal with the same reason. A difference aborts, leaving the input as a finding.
template <class T>
void SameAsFullReader(std::string_view text) {
    std::string fastError, fullError;
    const auto fast = engine::json::Read<T>(text, &fastError);
    const auto full = engine::json::ReadFull<T>(text, &fullError);
    if (fast.has_value() != full.has_value() || fastError != fullError ||
        (fast && engine::json::Write(*fast) != engine::json::Write(*full))) {
        std::fprintf(stderr, "the fast reader differs from the full one: %s / %s\n", fastError.c_str(), fullError.c_str());
        std::abort();
    }
}

inline void QuietProcess() {
    static const bool done = [] {
        if (std::getenv("KESTRUNE_FUZZ_LOG") == nullptr) engine::Log::SetSink([](std::string_view) {});
        auto& settings = Kestrune::ClientSettings::Current();
        settings.server = "http://127.0.0.1:1";
        settings.requestSalt = "0123456789abcdefghij";
        return true;
    }();
    (void)done;
}

// A sample static-data file's text; empty when it cannot be read.
inline std::string SampleStatic(const std::string& file) {
    std::ifstream in(std::string(KESTRUNE_SAMPLE_DATA_DIR) + "/static/" + file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A game on the scene "FuzzScene", logged in, with the sample static data loaded.
class Game {
public:
    Game() {
        QuietProcess();
        Kestrune::ClientSettings::Current().dataDir = app.dataDir();
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAnswerPopupTemplates();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterCards();
        Kestrune::RegisterBattle();
        Kestrune::RegisterCampaign();
        for (const char* name : {"FuzzScene", "Loading", "City"})
            engine::SceneManager::Register(name, &engine::testing::BuildPlainScene);
        LoadSampleStaticData();
        Kestrune::Player::Instance().isLoggedIn = true;
        Kestrune::GameController::Instance().LoadScene("FuzzScene");
        app.RunUntil([] { return Kestrune::GameController::Instance().scene() != nullptr; }, 30);
    }

    // Frames on the manual clock, long enough for queued popups to open and fill.
    void Run(double seconds) { app.Advance(seconds); }
    // Lets the popups the handling queued open one after the other and plays them: each round
    // presses the first button a player could press on every popup on screen, then closes what is
    // still open.
    void ShowEveryPopup(int rounds = 4) {
        for (int i = 0; i < rounds; ++i) {
            Run(1.5);
            std::vector<engine::Ref<Popup>> shown;
            for (Popup* popup : engine::FindObjectsOfType<Popup>()) shown.emplace_back(popup);
            for (const auto& popup : shown) {
                if (!popup || popup->IsClosed()) continue;
                for (engine::Button* button : popup->GetComponentsInChildren<engine::Button>()) {
                    if (!button->IsActive() || !button->IsInteractable()) continue;
                    button->onClick.Invoke();
                    break;
                }
            }
            Run(0.5);
            for (const auto& popup : shown)
                if (popup && !popup->IsClosed()) popup->Close();
        }
        Run(1.5);
    }

    engine::testing::TestApp app;

private:
    static void LoadSampleStaticData() {
        static const auto texts = [] {
            std::vector<std::string> all;
            for (auto& request : Kestrune::Player::_gameConfiguration->StaticDataRequests())
                all.push_back(SampleStatic(request.endpoint + ".json"));
            return all;
        }();
        auto requests = Kestrune::Player::_gameConfiguration->StaticDataRequests();
        for (std::size_t i = 0; i < requests.size() && i < texts.size(); ++i) requests[i].receive(texts[i]);
        Kestrune::Player::_gameConfiguration->StaticHandler();
    }
};

}  // namespace fuzz
