/*
 * Runs a developer screen that loads the game configuration, logs in and offers buttons for trying
 * battle effects and popups. Start loads behind a loading popup and then calls StartLogin, which
 * uses the saved login or opens the login popup. Popups and requests answer through callbacks, so
 * these hold a Ref to the scene or popup and test it before use. Build wires the buttons to the
 * methods, and RegisterScene makes the scene and its squad popup available.
 */
#include "legacy/dev/TestScene.h"

#include "campaign/worlds/BossWidgets.h"
#include "core/controller/GameController.h"
#include "core/controller/SceneBuild.h"
#include "core/login/Credentials.h"
#include "core/login/PopupLogin.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "core/popups/PopupLoading.h"
#include "core/popups/PopupWithSkills.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "legacy/popups/PopupEditSquad.h"
#include "model/campaign/Location.h"
#include "model/campaign/Region.h"
#include "model/config/GameConfiguration.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "records/LoginRecords.h"
#include "records/PlayerResponses.h"

namespace Kestrune {
namespace {

// The template by either of its names, the first one registered.
std::string Registered(const char* name, const char* otherName) {
    // The check needs the folder prefix, but the result goes to OpenPopup without it. The second
    // name is returned unchecked.
    return engine::Resources::IsRegistered(std::string(BaseScene::POPUPSFOLDER) + name) ? name : otherName;
}

}  // namespace

void TestScene::Start() {
    if (auto* config = Player::_gameConfiguration.get()) {
        // Loading comes before the copy, so SceneData gets the getters as they stand after it.
        // Without a configuration the scene data still loads, with no getters added here.
        config->LoadGameConfigurationAtRuntime();
        for (const auto& getter : config->staticDataGetters) SceneData.push_back(getter);
    }
    engine::Ref<TestScene> self(this);
    OpenPopup<PopupLoading>(Registered("popuploading", "PopupLoading"), [self](PopupLoading* popup) {
        if (!self || !popup) return;
        if (popup->text) popup->text->SetText("loading game configuration...");
        engine::Ref<PopupLoading> loading(popup);
        // The flag is ignored: whatever it says, the popup closes and the login begins.
        self->StartCoroutine(self->LoadSceneData([self, loading](bool) {
            if (auto* p = loading.Get()) p->Close();
            if (self) self->StartLogin();
        }));
    });
}

void TestScene::StartLogin() {
    auto& prefs = Preferences::Current();
    const std::string email = prefs.GetString("email");
    // The hash lives in the credential store only; nothing takes it from the preferences.
    const std::string hash = Credentials::Current().Get("passHash").value_or("");
    const std::string playerId = prefs.GetString("playerID");
    // All three values must be present. The player id is only tested here and does not go into the
    // login data.
    if (email.empty() || hash.empty() || playerId.empty()) {
        OpenLoginPopup();
        return;
    }
    auto data = std::make_shared<LoginDataFromLocalSave>(email, hash, LoginType::FULL);
    Login(std::move(data));
}

void TestScene::Login(std::shared_ptr<LoginDataFromLocalSave> data) {
    engine::Ref<TestScene> self(this);
    OpenPopup<PopupLoading>("PopupLoading", [self, data](PopupLoading* popup) {
        if (!self || !popup) return;
        if (popup->text) popup->text->SetText("Logining in...");
        engine::Ref<PopupLoading> loading(popup);
        self->StartCoroutine(IOManager::Instance().SendRequest<LoginResponse>(
            "/api/Login", data, [self, loading](std::shared_ptr<LoginResponse> answer) {
                if (!self) return;
                // Success is text and must equal "true"; any other answer, or none, leads to the
                // login popup.
                if (answer && answer->Success == "true") {
                    if (auto* p = loading.Get()) p->Close();
                    // Sent only after a successful login. The empty handler means the scene takes
                    // no step of its own on the answer.
                    IOManager::Instance().SendNewRequest<PlayerStatusResponse>(
                        "ShowPlayerData.do", std::make_shared<SimpleData>(), [](std::shared_ptr<PlayerStatusResponse>) {});
                    return;
                }
                self->OpenLoginPopup();
            },
            true, false,
            [self, loading] {
                // The request's last callback closes the loading popup even if the scene is gone,
                // but opens the login popup only if the scene is still there.
                if (auto* p = loading.Get()) p->Close();
                if (self) self->OpenLoginPopup();
            }));
    });
}

void TestScene::OpenLoginPopup() {
    engine::Ref<TestScene> self(this);
    OpenPopup<PopupLogin>(Registered("PopupS/PopupLogin", "PopupLogin"), [self](PopupLogin* popup) {
        // The popup gets a plain pointer to the scene, null if the scene is gone by now.
        if (popup) popup->scene = self.Get();
    });
}

// Steps forward with wrap-around to the next filled slot, trying each slot at most once. With five
// slots and only slot 1 empty, 0 goes to 2 and 4 goes to 0. An empty list skips the loop, and with
// it the division by n. The effect is only chosen here; Repeat shows it.
void TestScene::NextEffect() {
    engine::Log::Write(std::to_string(i));
    const int n = int(BattleEffects.size());
    for (int step = 0; step < n; ++step) {
        i = (i + 1) % n;
        if (BattleEffects[size_t(i)]) break;
    }
    engine::Log::Write(std::to_string(i));
}

void TestScene::PreviousEffect() {
    engine::Log::Write(std::to_string(i));
    const int n = int(BattleEffects.size());
    for (int step = 0; step < n; ++step) {
        // Adding n keeps the remainder from going negative: from 0 with five slots, (0 - 1 + 5) %
        // 5 = 4.
        i = (i - 1 + n) % n;
        if (BattleEffects[size_t(i)]) break;
    }
    engine::Log::Write(std::to_string(i));
}

void TestScene::Repeat() {
    // The index can stand on an empty slot or the list can be empty, so both are checked before
    // the template is used.
    if (i < 0 || size_t(i) >= BattleEffects.size() || !BattleEffects[size_t(i)]) return;
    engine::Log::Write(BattleEffects[size_t(i)].path());
    go = engine::Instantiate(BattleEffects[size_t(i)], DamagePoint.Get());
}

void TestScene::StartPopup() {
    LevelupRewards = {{"15", "Fatigue bottle", "Fatigue bottle", ""}, {"25", "Endurance bottle", "Endurance bottle", ""}};
    // The callback takes its own copy, so it does not depend on the scene still existing when the
    // popup opens.
    auto rewards = LevelupRewards;
    OpenPopup<PopupWithSkills>("PopupWithSkills", [rewards](PopupWithSkills* popup) {
        if (!popup) return;
        popup->ShowRewards(rewards);
        engine::Ref<PopupWithSkills> ref(popup);
        if (auto* close = popup->CloseButton.Get())
            close->onClick.AddListener([ref] {
                // The Ref guards against a click handler that runs after the popup is gone.
                if (ref) ref->Close();
            });
    });
}

void TestScene::EditSquad() {
    auto army = Player::Instance().defaultArmy();
    // The front squad is read below, so an empty army has to stop here.
    if (!army || army->ArmySquads.empty()) {
        engine::Log::Write("TestScene: the player has no squad to edit");
        return;
    }
    auto squad = army->ArmySquads.front();
    OpenPopup<PopupEditSquad>(PopupEditSquad::kTemplate, [squad](PopupEditSquad* popup) {
        if (popup) popup->PopulateWithInfo(squad);
    });
}

void TestScene::Siege() {
    std::shared_ptr<Location> besieged;
    // The loops run to the end, but the test for an unset result keeps the first location that has
    // defenders. A null region is replaced by an empty list and so passed over.
    for (const auto& region : Player::Instance().AvailableRegions)
        for (const auto& location : region ? region->Locations : std::vector<std::shared_ptr<Location>>{})
            if (!besieged && location && !location->Defenders.empty()) besieged = location;
    if (!besieged) {
        engine::Log::Write("TestScene: no location of the player has defenders");
        return;
    }
    OpenPopup<PopupSiege>("PopupSiege", [besieged](PopupSiege* popup) {
        if (popup) popup->PopulateWithInfo(besieged);
    });
}

namespace {

void Build() {
    SceneBuild::Frame frame;
    auto* scene = SceneBuild::BuildScene<TestScene>("TestScene", &frame);
    scene->DamagePoint = UiBuild::Child(frame.panel, "DamagePoint", {0, 300}, {200, 200})->transform();
    // The empty name makes an empty template at index 1, a slot that NextEffect and PreviousEffect
    // pass over and Repeat refuses.
    for (const char* name : {"AttackBuff", "", "Healing", "MagicHit", "Sleep"})
        scene->BattleEffects.push_back(*name ? engine::Resources::Load(std::string("Effects/BattleEffects/") + name) : engine::Template{});
    engine::Ref<TestScene> self(scene);
    // The helper itself captures by reference and is used only within Build. The click listener
    // outlives Build, so it copies the Ref and the method pointer.
    auto bind = [&](const char* name, engine::Vector2 at, void (TestScene::*fn)()) {
        auto* button = PopupFrame::AddButton(frame.panel, name, at, name);
        button->onClick.AddPersistentListener([self, fn] {
            if (self) (self.Get()->*fn)();
        });
    };
    bind("PreviousEffect", {-420, -600}, &TestScene::PreviousEffect);
    bind("Repeat", {0, -600}, &TestScene::Repeat);
    bind("NextEffect", {420, -600}, &TestScene::NextEffect);
    bind("StartPopup", {-250, -800}, &TestScene::StartPopup);
    bind("EditSquad", {250, -800}, &TestScene::EditSquad);
    bind("Siege", {0, -1000}, &TestScene::Siege);
}

}  // namespace

void TestScene::RegisterScene() {
    // EditSquad opens its popup by this name, which OpenPopup gets without the folder, so the
    // popup is registered along with the scene.
    engine::Resources::Register(std::string(POPUPSFOLDER) + PopupEditSquad::kTemplate, PopupEditSquad::Build);
    // Build runs from the registered callback, so registering alone creates no objects.
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) { Build(); });
}

}  // namespace Kestrune
