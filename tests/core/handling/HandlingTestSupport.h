#pragma once
// Shared by the answer-handling suites: a loopback game server whose answers the client parses
// and handles, a plain scene "TestScene" (and "Loading", "City") with every popup the handlings
// open, a record of the popups in the order they appeared, and clicks done as a player does.
#include <gtest/gtest.h>

#include "tests/support/PlainScene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStarter.h"
#include "battle/BattleSubsystem.h"
#include "campaign/CampaignSubsystem.h"
#include "cards/CardsSubsystem.h"
#include "cards/PopupFindCard.h"
#include "cards/PopupFullCardInfo.h"
#include "core/controller/BaseScene.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/controller/Localisation.h"
#include "core/popups/AnswerPopups.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupDialog.h"
#include "core/popups/PopupLoading.h"
#include "core/popups/PopupOneButton.h"
#include "core/popups/PopupRate.h"
#include "core/popups/PopupReward.h"
#include "core/popups/PopupWithSkills.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"
#include "tests/core/io/IoTestSupport.h"
#include "tests/support/UiDriver.h"
#include "widgets/PopupUseItem.h"
#include "widgets/WidgetsSubsystem.h"

namespace handling_test {

using engine::testing::TestResponse;
using Kestrune::GameController;

using engine::testing::BuildPlainScene;

inline bool ActiveSceneIs(const std::string& name) {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->name() == name;
}

class HandlingTest : public io_test::IoTest {
protected:
    void SetUp() override {
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAnswerPopupTemplates();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterCards();
        Kestrune::RegisterBattle();
        Kestrune::RegisterCampaign();
        for (const char* name : {"TestScene", "Loading", "City"}) engine::SceneManager::Register(name, &BuildPlainScene);
        Kestrune::Player::Instance().isLoggedIn = true;
        Kestrune::Localisation::Install(translations);
        GameController::Instance().LoadScene("TestScene");
        ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("TestScene") && GameController::Instance().scene(); }));
        Io();
        app.app().AddFrameHook(engine::FramePhase::Scene, [this] { WatchPopups(); });
    }
    void TearDown() override { Kestrune::Localisation::Install(nullptr); }

    Kestrune::GameConfiguration& Config() { return *Kestrune::Player::_gameConfiguration; }
    Kestrune::Player& ThePlayer() { return Kestrune::Player::Instance(); }
    Kestrune::BattleStarter& Launcher() { return dynamic_cast<Kestrune::BattleStarter&>(*GameController::Instance().BattleStarter); }

    // Posts a request answered with `body`, read as T; steps until every transfer is handled.
    // The answer the callback got, or null when it was not called.
    template <class T>
    std::shared_ptr<T> Send(const std::string& body, std::function<void(T&)> atCallback = {}) {
        server.On("/Skarvel/api/Test", TestResponse::Json(body));
        std::shared_ptr<T> received;
        Io().SendNewRequest<T>("api/Test", std::make_shared<SimpleData>(), [&received, atCallback](std::shared_ptr<T> a) {
            if (atCallback) atCallback(*a);
            received = std::move(a);
        });
        EXPECT_TRUE(StepUntilIdle());
        return received;
    }

    // The popup on screen (not closing) whose template is `name`; null when there is none.
    static Popup* OpenPopup(const std::string& name) {
        for (Popup* p : engine::FindObjectsOfType<Popup>())
            if (!p->IsClosed() && p->gameObject()->name == name) return p;
        return nullptr;
    }
    template <class P>
    static P* Open(const std::string& name) {
        return dynamic_cast<P*>(OpenPopup(name));
    }
    // What the open dialog, alert or found-card popup shows; a marker when none is open.
    static std::string DialogText() {
        auto* dialog = Open<PopupDialog>("PopupDialog");
        return dialog && dialog->Message ? dialog->Message->text : "(no dialog on screen)";
    }
    static std::string AlertText() {
        auto* alert = Open<PopupOneButton>("PopUpOneButton");
        return alert && alert->Message ? alert->Message->text : "(no alert on screen)";
    }
    static std::shared_ptr<Kestrune::CardRuntime> FoundCard() {
        auto* found = Open<PopupFindCard>("PopupFindCard");
        return found ? found->card : nullptr;
    }
    static bool NoPopupOnScreen() {
        for (Popup* p : engine::FindObjectsOfType<Popup>())
            if (!p->IsClosed()) return false;
        return true;
    }

    // The object named `name` inside `root` (depth first); null when there is none.
    static engine::GameObject* Inside(engine::Transform* root, const std::string& name) {
        for (int i = 0; root && i < root->childCount(); ++i) {
            engine::Transform* child = root->GetChild(i);
            if (child->gameObject()->name == name) return child->gameObject();
            if (engine::GameObject* found = Inside(child, name)) return found;
        }
        return nullptr;
    }
    // Waits until a player can click the control `control` of the open popup `popup`, then clicks.
    ::testing::AssertionResult ClickIn(const std::string& popup, const std::string& control) {
        auto target = [&]() -> engine::GameObject* {
            Popup* open = OpenPopup(popup);
            return open ? Inside(open->transform(), control) : nullptr;
        };
        if (!app.RunUntil([&] { return target() && ui.WhyNotClickable(target()).empty(); }, 120)) {
            return ::testing::AssertionFailure() << "cannot reach " << control << " of " << popup << ": "
                                                 << (target() ? ui.WhyNotClickable(target()) : "not found");
        }
        return ui.Click(target());
    }
    // Steps a while and returns what appeared meanwhile.
    std::vector<std::string> AppearedDuring(double seconds) {
        const size_t before = appeared.size();
        app.Advance(seconds);
        return {appeared.begin() + long(before), appeared.end()};
    }

    // Template names of the popups in the order they appeared.
    std::vector<std::string> appeared;
    std::shared_ptr<Kestrune::TranslationTable> translations = std::make_shared<Kestrune::TranslationTable>();
    engine::testing::UiDriver ui{app};

private:
    void WatchPopups() {
        for (Popup* p : engine::FindObjectsOfType<Popup>(true)) {
            engine::Ref<Popup> ref(p);
            if (std::find(seen_.begin(), seen_.end(), ref) != seen_.end()) continue;
            seen_.push_back(ref);
            appeared.push_back(p->gameObject()->name);
        }
    }
    std::vector<engine::Ref<Popup>> seen_;
};

}  // namespace handling_test
