/*
 * Blocks input by clearing the interactable flag of the panel and the top popup, with counts
 * shared by all spinners of the Application. OnEnable takes the holds and OnDisable or OnDestroy
 * gives them back; each Loader remembers its own in held_, so the second release finds nothing to
 * do.
 */
#include "core/controller/Loader.h"

#include <unordered_map>

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/popups/Popup.h"
#include "engine/loop/Application.h"
#include "engine/resources/Resources.h"

namespace Orvenna_Main::Scripts::GUI {
namespace {

// Per canvas group: how many spinners hold it and the flag it had before the first of them.
struct SpinnerHolds {
    struct Entry {
        int count = 0;
        bool interactable = true;
    };
    std::unordered_map<uint64_t, Entry> byGroup;
};

SpinnerHolds& Holds() { return engine::Application::Current().Service<SpinnerHolds>(); }

}  // namespace

void Loader::Awake() {
    scene = Kestrune::GameController::Instance().scene();
    popupCanvas = scene ? scene->canvas : nullptr;
    uiGroupe = scene ? scene->panelCanvasGroup : nullptr;
}

void Loader::OnEnable() {
    // The scene is read again for its present popup, while uiGroupe stays the panel found in
    // Awake.
    scene = Kestrune::GameController::Instance().scene();
    if (Popup* popup = scene ? scene->currentPopup() : nullptr) Hold(popup->canvasGroup.Get(), popup);
    Hold(uiGroupe.Get(), nullptr);
}

void Loader::OnDisable() { Release(); }

void Loader::OnDestroy() { Release(); }

void Loader::Hold(engine::CanvasGroup* group, Popup* popup) {
    if (!group) return;
    engine::Ref<engine::CanvasGroup> ref(group);
    auto& entry = Holds().byGroup[ref.Key()];
    // Only the first hold saves the flag. With a flag of true, spinner A saves true and clears it;
    // B just raises the count to 2, as saving now would store false. The first release leaves 1,
    // the second reaches 0 and restores true.
    if (entry.count++ == 0) entry.interactable = group->interactable;
    group->interactable = false;
    held_.push_back({ref, popup});
}

void Loader::Release() {
    // At shutdown the shared counts may be gone along with the Application.
    if (held_.empty() || !engine::Application::Exists()) return;
    auto& holds = Holds().byGroup;
    for (auto& h : held_) {
        auto it = holds.find(h.group.Key());
        if (it == holds.end() || --it->second.count > 0) continue;
        // Copied out first, because erasing destroys the entry. The entry goes even when the group
        // itself no longer exists, so no stale count remains.
        bool before = it->second.interactable;
        holds.erase(it);
        engine::CanvasGroup* group = h.group.Get();
        // A flag set by someone else meanwhile stays; a closing popup stays off.
        if (!group || group->interactable || (h.popup && h.popup->IsClosed())) continue;
        group->interactable = before;
    }
    held_.clear();
}

}  // namespace Orvenna_Main::Scripts::GUI

namespace Kestrune {
namespace {

engine::GameObject* BuildLoader() {
    // Built without a parent; ShowLoader names the canvas when it instantiates the template.
    auto* root = UiBuild::Child(nullptr, "Loader", {0, 0}, {300, 300});
    UiBuild::AddImage(root, {1, 1, 1, 0.9f}, false);
    root->AddComponent<Orvenna_Main::Scripts::GUI::Loader>();
    return root;
}

}  // namespace

void RegisterLoaderTemplate() { engine::Resources::Register("_Popups/Loader", BuildLoader); }

}  // namespace Kestrune
