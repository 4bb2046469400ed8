#pragma once
// The root component of every scene. It makes itself the game controller's current scene when it
// is enabled (the moment a load callback receives it, before any Start of the scene), plays the
// scene's music, sends a player who is not logged in back to "Loading", switches the chat window,
// loads the scene's data in parallel, and keeps the scene's popup stack: one popup on top, the
// ones under it and the main panel faded out behind it, one opening at a time, a queue that opens
// one popup per close. Popups, rows and views of a scene go with it. Main loop only.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

class Popup;

class BaseScene : public engine::Behaviour {
public:
    // Template settings and state, in the order the scene templates know them.
    engine::Ref<engine::Camera> camera;  // the main camera, taken when the root is enabled
    engine::Ref<engine::Canvas> canvas;  // popups and the spinner go under it
    std::vector<engine::Ref<Popup>> existPopups;  // the popups under the top popup
    bool isChatNeeded = false;
    bool isPopupOpeningNow = false;
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;  // the scene's main panel
    std::vector<engine::Task> PopupQue;  // openings waiting for their turn, oldest first
    // Each entry makes one task of the scene's data load (LoadSceneData runs them in parallel).
    std::vector<std::function<engine::Task()>> SceneData;
    engine::Ref<engine::AudioSource> sceneMusic;
    engine::AudioClipPtr SceneMusic;  // none: no music
    engine::Ref<engine::Transform> ChatCanvas;  // where the chat window goes; may be empty
    static constexpr const char* POPUPSFOLDER = "_Popups/";
    int fpsLimit = 30;  // the engine's target frame rate while this scene is in use

    // The top popup; null when there is none (or it is gone).
    Popup* currentPopup() const;
    void SetCurrentPopup(Popup* popup);

    // Set by the 3D card views when they land: switches the card views inside a popup off (the
    // active ones) or on again (inactive ones included). Unset, popups have no card views.
    static inline std::function<void(engine::GameObject* popup, bool on)> SwitchCardViews;

    // Scene part.
    engine::Canvas* GetCanvas() const { return canvas.Get(); }
    engine::CanvasGroup* GetCanvasGroup() const { return panelCanvasGroup.Get(); }
    // ChatCanvas when set, else the place of the panel group (null without either).
    engine::Transform* GetChatCanvas() const;
    // Starts the chat client and shows its window here when the scene wants chat; else hides it.
    void CheckChat();
    // Shows the spinner, runs every SceneData task in the group "Loading Scene" on this scene,
    // waits until the group is idle, removes the spinner and calls callback(true) (never false).
    // Run the task on the scene.
    engine::Task LoadSceneData(std::function<void(bool)> callback);

    // Scene classes with their own set-up call these first.
    void Awake() override;     // empty popup list; target frame rate = fpsLimit
    void OnEnable() override;  // current scene, camera, music, back to "Loading" when logged out

    // Popup part. T is the popup class the opener expects; onOpened receives the new popup once
    // it is shown. darkenBackground has no effect. temporarilyDisabledCanvas (may be null) is
    // switched off from the popup's start until its Close.
    //
    // Starts the opening on this scene: it waits while the scene's canvas is off or another popup
    // is opening; a popup of class T already on screen and not closed is not opened again (no
    // callback); a template that does not exist ends the opening with a log line.
    template <class T>
    void OpenPopup(const std::string& name, std::function<void(T*)> onOpened = nullptr, bool darkenBackground = true,
                   engine::Canvas* temporarilyDisabledCanvas = nullptr) {
        StartCoroutine(OpenPopupAsync<T>(name, std::move(onOpened), darkenBackground, temporarilyDisabledCanvas));
    }
    // Queues the opening while a popup is open or opening; otherwise OpenPopup. Queued openings
    // start one per close; the queue goes with the scene.
    template <class T>
    void OpenPopupUsingQue(const std::string& name, std::function<void(T*)> onOpened = nullptr,
                           bool darkenBackground = true, engine::Canvas* temporarilyDisabledCanvas = nullptr) {
        if (PopupBusy())
            PopupQue.push_back(OpenPopupAsync<T>(name, std::move(onOpened), darkenBackground, temporarilyDisabledCanvas));
        else
            OpenPopup<T>(name, std::move(onOpened), darkenBackground, temporarilyDisabledCanvas);
    }
    // The opening task, not started. Safe to run on another owner: it ends when the scene goes.
    template <class T>
    engine::Task OpenPopupAsync(const std::string& name, std::function<void(T*)> onOpened = nullptr,
                                bool darkenBackground = true, engine::Canvas* temporarilyDisabledCanvas = nullptr) {
        static_assert(std::is_base_of_v<Popup, T>, "OpenPopup needs a Popup class");
        PopupKind kind;
        kind.is = [](const Popup* p) { return dynamic_cast<const T*>(p) != nullptr; };
        kind.instantiate = [](const engine::Template& tpl, engine::Transform* parent) -> Popup* {
            return engine::Instantiate<T>(tpl, parent);
        };
        std::function<void(Popup*)> opened;
        if (onOpened) opened = [onOpened = std::move(onOpened)](Popup* p) { onOpened(dynamic_cast<T*>(p)); };
        return OpeningTask(name, std::move(kind), std::move(opened), temporarilyDisabledCanvas);
    }

    // Called by Popup::Close: fades the closing popup out (and the one under it, or the panel, back
    // in), destroys it when its fade ends and starts the next queued opening.
    void OnPopupClosed(Popup* popup);
    // Completes the fades on the popup's canvas group and place, and on the scene root's children.
    void CleanTweenes(Popup* go);
    // Restores the popup and panel state when the scene becomes current again; switches its
    // canvas on.
    void PopupsForceRefresh();

private:
    struct PopupKind {
        std::function<bool(const Popup*)> is;
        std::function<Popup*(const engine::Template&, engine::Transform*)> instantiate;
    };
    engine::Task OpeningTask(std::string name, PopupKind kind, std::function<void(Popup*)> onOpened,
                             engine::Ref<engine::Canvas> temporarilyDisabledCanvas);
    void FadeOutPopupsBehind();
    void ShowOpenedPopup(Popup* popup, engine::Canvas* temporarilyDisabledCanvas);
    void FinishClose(engine::Ref<Popup> closing, engine::Ref<Popup> top);
    // True while a popup is open (a live one that is not closing) or being opened.
    bool PopupBusy() const;
    bool PopupOpen() const;
    // Starts the oldest queued opening when nothing is open or opening.
    void StartNextQueuedIfIdle();
    void StartFirstQueued();
    Popup* LastPopupUnderCanvas() const;
    void PlayMusic();

    engine::Ref<Popup> currentPopup_;
};
