#pragma once
// The game controller: one long-lived object above all scenes. It ticks every registered in-game
// timer once a second (the first tick one second after it is created), loads scenes by name and
// hands the new scene's root to the caller, owns the scene-loader overlay and the spinner,
// translates UI texts, and carries what must survive scene changes: the art collection, the
// analytics sender, the battle launcher and the world-map navigation record.
// Main loop only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/controller/BaseScene.h"
#include "core/controller/SceneChangeEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Persistent.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"

class SceneLoaderUI;

namespace Kestrune {

class BattleLauncher;
class GraphicCollection;
class LoginOfferRuntime;
class Metric;
class TimerRuntime;

class GameController : public engine::Behaviour {
public:
    // Where the world map and the location search left off; only carried across scenes.
    struct WorldsNavigation {
        int LastLocationId = 0;
        int LastWorldId = 0;
        bool NeededScrollToLastLocation = false;
    };

    // The current controller or null; never makes one.
    static const engine::PersistentPointer<GameController> instance;
    // The single controller; made on first use on an object "PlayerController" living across scenes.
    static GameController& Instance();

    // The components on the controller's object (null once the controller is gone).
    static engine::Ref<GraphicCollection> _graphics;
    GraphicCollection* graphics() const;

    // The current scene. Setting it refreshes its popups and raises SceneIsChanged with it.
    BaseScene* scene() const { return _scene.Get(); }
    void SetScene(BaseScene* value);

    std::shared_ptr<BattleLauncher> BattleStarter;  // made by BattleLauncher::Factory
    // The timer registry of the Application (TimerRuntime::Registry), ticked once a second.
    std::vector<std::shared_ptr<TimerRuntime>>& InGameTimers;
    engine::Ref<BaseScene> PreviousScene;  // current when the last load started
    SceneChangeEvent SceneIsChanged;
    WorldsNavigation WorldsData;
    engine::Ref<SceneLoaderUI> sceneLoaderUi;
    engine::Ref<Metric> metric;

    // Set by the object pool when it lands: gives back every pooled row active under the object.
    // A replacing load calls it for the leaving scene's canvas and then its panel.
    static inline std::function<void(engine::GameObject* under)> GiveBackPooledRows;

    // Loads the scene by name in the background. The previous scene's panel stops taking input
    // (an additive load also switches its camera off); about half a second later the new scene is
    // activated, the previous scene's canvas is switched off and the overlay hidden. When the new
    // root becomes current (enabled, before its Start), afterLoadAction receives it as T (null for
    // a root of another class), then every SceneIsChanged listener is removed. A name that is not
    // registered leaves the previous scene as it was, with its panel taking input again.
    template <class T = BaseScene>
    void LoadScene(const std::string& sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
                   std::function<void(T*)> afterLoadAction = nullptr) {
        std::function<void(BaseScene*)> typed;
        if (afterLoadAction) typed = [a = std::move(afterLoadAction)](BaseScene* s) { a(dynamic_cast<T*>(s)); };
        StartSceneLoad(sceneName, mode, std::move(typed));
    }
    // Shows the scene-loader overlay, then LoadScene.
    template <class T = BaseScene>
    void LoadSceneWithLoader(const std::string& sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
                             std::function<void(T*)> afterLoadAction = nullptr) {
        ShowSceneLoader();
        LoadScene<T>(sceneName, mode, std::move(afterLoadAction));
    }
    // Back from a scene loaded on top: the previous scene's camera, canvas and panel come back and
    // it becomes current again; the named scene is unloaded in the background.
    void UnloadAddictiveScene(const std::string& sceneName);

    // The spinner under the current scene's canvas, on top; the caller destroys it when done.
    engine::GameObject* ShowLoader();
    // The key's text in the current language; the key itself without a translation.
    std::string GetTranslate(const std::string& key) const;
    // Opens "PopupOneButton" with the translated message and an "OK" button that closes it.
    void ShowAlert(const std::string& msg);
    // Offers the player's first unread login offer once the player's level reaches the
    // configuration's LoginOfferLevel.
    void ShowLoginOffers();
    // Shows a rewarded video when one is ready: isSuccess(true) when watched to the end, false when
    // skipped or failed. With none ready: "ADS NOT READY" in the log and no call back.
    void ShowRewardedVideo(std::function<void(bool)> isSuccess);

    GameController();
    ~GameController() override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task UpdateTimers();
    void TakeCarriedComponents();
    void CreateSceneLoader();
    void ShowSceneLoader();
    void StartSceneLoad(const std::string& sceneName, engine::LoadSceneMode mode, std::function<void(BaseScene*)> afterLoad);
    engine::Task LoadSceneAsync(std::string sceneName, engine::LoadSceneMode mode, engine::ListenerHandle pending);
    void ShowLoginOffer(const std::vector<std::shared_ptr<LoginOfferRuntime>>& offers, int playerLevel);
    void RecoverFromFailedLoad(const std::string& sceneName, engine::LoadSceneMode mode, engine::ListenerHandle pending);

    engine::Ref<BaseScene> _scene;
};

}  // namespace Kestrune
