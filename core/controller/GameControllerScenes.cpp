// The game controller's scenes, overlay, spinner, translation, alerts, login offers and ads.
#include <algorithm>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/Localisation.h"
#include "core/controller/Metric.h"
#include "core/controller/SceneLoaderUI.h"
#include "core/hooks/OfferHooks.h"
#include "core/popups/OneButtonAlert.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "model/player/Player.h"
#include "model/shop/LoginOfferRuntime.h"

namespace Kestrune {

// Static, so it is shared by all instances: TakeCarriedComponents fills it after a successful
// claim and OnDestroy empties it.
engine::Ref<GraphicCollection> GameController::_graphics;

namespace {

template <class C>
C* TakeOrAdd(engine::GameObject* go) {
    // A component already on the object wins, which keeps its settings and avoids a second one.
    if (auto* c = go->GetComponent<C>()) return c;
    return go->AddComponent<C>();
}

// Does nothing without a scene or a panel, so callers can pass a scene that may be gone. Both
// flags change together, and the load, its recovery and the unload all go through here.
void SetPanelInput(BaseScene* scene, bool on) {
    if (engine::CanvasGroup* panel = scene ? scene->panelCanvasGroup.Get() : nullptr) {
        panel->interactable = on;
        panel->blocksRaycasts = on;
    }
}

void SetCameraActive(BaseScene* scene, bool on) {
    if (scene && scene->camera) scene->camera->gameObject()->SetActive(on);
}

}  // namespace

GraphicCollection* GameController::graphics() const { return _graphics.Get(); }

void GameController::TakeCarriedComponents() {
    _graphics = TakeOrAdd<GraphicCollection>(gameObject());
    metric = TakeOrAdd<Metric>(gameObject());
}

void GameController::CreateSceneLoader() {
    engine::Template tpl = engine::Resources::Load("Sceneloader");
    auto* ui = tpl ? engine::Instantiate<SceneLoaderUI>(tpl) : nullptr;
    // Without the template sceneLoaderUi stays null and loads run without an overlay, which is why
    // each later use checks the reference.
    if (!ui) return;
    engine::DontDestroyOnLoad(ui->gameObject());
    sceneLoaderUi = ui;
    if (ui->loadingText) ui->loadingText->text = GetTranslate("Loading...");
    ui->Hide();
    if (ui->progressSlider) ui->progressSlider->SetValue(0);
}

void GameController::SetScene(BaseScene* value) {
    // Stored before the refresh and the event, so a listener that asks scene() already gets the
    // new scene. A null value skips the refresh but still raises the event.
    _scene = value;
    if (value) value->PopupsForceRefresh();
    SceneIsChanged.Invoke(value);
}

void GameController::ShowSceneLoader() {
    if (auto* ui = sceneLoaderUi.Get()) ui->Show();
}

void GameController::StartSceneLoad(const std::string& sceneName, engine::LoadSceneMode mode,
                                    std::function<void(BaseScene*)> afterLoad) {
    // Noted before anything is loaded, because LoadSceneAsync and the recovery read it later, when
    // scene() may already be the new one. There is one slot only: after A loads B and B loads C,
    // it holds B.
    PreviousScene = scene();
    if (BaseScene* previous = PreviousScene.Get()) {
        SetPanelInput(previous, false);
        // An additive load keeps the previous scene alive, so its camera is only switched off. A
        // replacing load destroys that scene, so pooled rows must leave its canvas and panel
        // before they go down with it.
        if (mode == engine::LoadSceneMode::Additive) {
            SetCameraActive(previous, false);
        } else if (GiveBackPooledRows) {
            if (previous->canvas) GiveBackPooledRows(previous->canvas->gameObject());
            if (previous->panelCanvasGroup) GiveBackPooledRows(previous->panelCanvasGroup->gameObject());
        }
    }
    engine::ListenerHandle pending;
    // Without a callback no listener is added, so the handle stays empty and the existing
    // SceneIsChanged listeners survive the load.
    if (afterLoad)
        pending = SceneIsChanged.AddListener([this, afterLoad = std::move(afterLoad)](BaseScene* current) {
            // The callback runs before the list is emptied, so a SceneIsChanged listener it adds
            // is removed as well.
            afterLoad(current);
            SceneIsChanged.RemoveAllListeners();
        });
    StartCoroutine(LoadSceneAsync(sceneName, mode, pending));
}

engine::Task GameController::LoadSceneAsync(std::string sceneName, engine::LoadSceneMode mode,
                                            engine::ListenerHandle pending) {
    engine::AsyncOperationPtr load = engine::SceneManager::LoadSceneAsync(sceneName, mode);
    // Holds the finished scene back until the loop below allows it, which gives the overlay at
    // least the first half second on screen.
    load->allowSceneActivation = false;
    if (auto* ui = sceneLoaderUi.Get()) ui->loading = load;
    if (load->isDone()) co_return;
    co_await engine::NextFrame{};
    for (;;) {
        // Taken before the wait, so the canvas switched off below belongs to the scene that was
        // previous at this point. It is a reference and is tested again after the wait, since the
        // canvas may be destroyed by then.
        engine::Ref<engine::Canvas> noted = PreviousScene ? PreviousScene->canvas : nullptr;
        co_await engine::WaitSeconds{0.5f};
        // Checked before activation and the switching off below, so a load that fails within the
        // first wait leaves the previous canvas on. A slow load comes round again about every half
        // second: one that needs 1.2 seconds ends on the third pass.
        if (load->failed()) {
            RecoverFromFailedLoad(sceneName, mode, pending);
            co_return;
        }
        load->allowSceneActivation = true;
        if (mode == engine::LoadSceneMode::Additive) SetCameraActive(PreviousScene.Get(), false);
        if (noted) noted->gameObject()->SetActive(false);
        if (auto* ui = sceneLoaderUi.Get()) ui->Hide();
        if (load->isDone()) co_return;
        co_await engine::NextFrame{};
    }
}

void GameController::RecoverFromFailedLoad(const std::string& sceneName, engine::LoadSceneMode mode,
                                           engine::ListenerHandle pending) {
    engine::Log::Write("GameController: the scene '" + sceneName + "' could not be loaded; staying in the current scene");
    // A listener left behind would fire at the next scene change and hand the failed load's
    // callback a scene it did not ask for.
    if (pending) SceneIsChanged.RemoveListener(pending);
    if (BaseScene* previous = PreviousScene.Get()) {
        SetPanelInput(previous, true);
        // Only an additive load switched the camera off, so only then is it switched on again.
        if (mode == engine::LoadSceneMode::Additive) SetCameraActive(previous, true);
    }
    if (auto* ui = sceneLoaderUi.Get()) ui->Hide();
}

void GameController::UnloadAddictiveScene(const std::string& sceneName) {
    if (BaseScene* previous = PreviousScene.Get()) {
        SetCameraActive(previous, true);
        if (previous->canvas) previous->canvas->gameObject()->SetActive(true);
        SetPanelInput(previous, true);
        // The previous scene is current again before the unload starts, so scene() does not point
        // at a scene being taken down. SetScene also refreshes its popups and tells the listeners.
        SetScene(previous);
    }
    if (engine::SceneManager::GetSceneByName(sceneName)) engine::SceneManager::UnloadSceneAsync(sceneName);
}

engine::GameObject* GameController::ShowLoader() {
    BaseScene* current = scene();
    // With no current scene or canvas the spinner is made without a parent. The Loader component
    // on it finds the scene to block by itself, through the controller.
    engine::Transform* parent = current && current->canvas ? current->canvas->transform() : nullptr;
    engine::GameObject* spinner = engine::Instantiate(engine::Resources::Load("_Popups/Loader"), parent);
    if (spinner) {
        spinner->transform()->localScale = {0.7f, 0.7f, 0.7f};
        spinner->transform()->SetAsLastSibling();
    }
    return spinner;
}

std::string GameController::GetTranslate(const std::string& key) const {
    auto text = Localisation::Current().Translate(key);
    return text ? *text : key;
}

void GameController::ShowAlert(const std::string& msg) {
    BaseScene* current = scene();
    if (!current) {
        engine::Log::Write("GameController: no current scene to show the alert '" + msg + "' on");
        return;
    }
    OpenOneButtonAlert(*current, "PopupOneButton", {.message = GetTranslate(msg), .buttonText = "OK"},
                       [](PopupOneButton& popup) { popup.Close(); });
}

void GameController::ShowLoginOffers() {
    Player& player = Player::Instance();
    const auto* level = player.namedStats.Find("LEVEL");
    // A stat that is missing or null counts as level 0, which passes the check in ShowLoginOffer
    // only if LoginOfferLevel is 0 or lower.
    ShowLoginOffer(player.AvailableLoginOffers, level && *level ? (*level)->EffectiveValue() : 0);
}

void GameController::ShowLoginOffer(const std::vector<std::shared_ptr<LoginOfferRuntime>>& offers, int playerLevel) {
    // Takes the first unread entry and skips null ones: from null, read, unread X, unread Y it
    // picks X. The offer is not marked as read here, so it is picked again until something else
    // marks it.
    auto unread = std::find_if(offers.begin(), offers.end(), [](const auto& o) { return o && !o->isReaded; });
    BaseScene* current = scene();
    // The limit itself is enough: with LoginOfferLevel 5, level 4 returns and level 5 goes on.
    if (unread == offers.end() || !current || playerLevel < Player::_gameConfiguration->LoginOfferLevel) return;
    // A share of its own keeps the offer alive if the player's list changes while it is being
    // shown.
    std::shared_ptr<LoginOfferRuntime> offer = *unread;
    OfferHooks::ShowLoginOffer(*current, offer);
}

void GameController::ShowRewardedVideo(std::function<void(bool)> isSuccess) {
    static const std::string kPlacement = "rewardedVideo";
    auto& ads = engine::services::Services::Current().Ads();
    if (!ads.IsReady(kPlacement)) {
        engine::Log::Write("ADS NOT READY");
        // The caller waits for an answer either way.
        if (isSuccess) isSuccess(false);
        return;
    }
    ads.Show(kPlacement, [isSuccess = std::move(isSuccess)](engine::services::AdShowResult result) {
        // Only a video watched to its end counts as success; every other result reports false.
        if (isSuccess) isSuccess(result == engine::services::AdShowResult::Finished);
    });
}

}  // namespace Kestrune
