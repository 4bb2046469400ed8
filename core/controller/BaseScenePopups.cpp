// The popup stack of BaseScene: opening, queue, closing and refresh.
#include <algorithm>

#include "core/controller/BaseScene.h"
#include "core/controller/UiFade.h"
#include "core/popups/Popup.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"

namespace {

// A null popup would match a reference whose popup is gone, so callers pass a live one.
bool Listed(const std::vector<engine::Ref<Popup>>& list, const Popup* popup) {
    return std::any_of(list.begin(), list.end(), [popup](const engine::Ref<Popup>& r) { return r.Get() == popup; });
}

void SetInput(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->interactable = on;
    group->blocksRaycasts = on;
}

void SwitchCardViewsOf(Popup* popup, bool on) {
    if (popup && BaseScene::SwitchCardViews) BaseScene::SwitchCardViews(popup->gameObject(), on);
}

}  // namespace

Popup* BaseScene::currentPopup() const { return currentPopup_.Get(); }

void BaseScene::SetCurrentPopup(Popup* popup) { currentPopup_ = popup; }

// Unlike PopupOpen, this also counts a current popup that is already closing. An opening requested
// during its fade-out is therefore queued, and FinishClose starts it.
bool BaseScene::PopupBusy() const {
    bool listed = std::any_of(existPopups.begin(), existPopups.end(), [](const engine::Ref<Popup>& r) { return bool(r); });
    return listed || isPopupOpeningNow || currentPopup() != nullptr;
}

bool BaseScene::PopupOpen() const {
    auto open = [](const Popup* p) { return p && !p->IsClosed(); };
    return open(currentPopup()) ||
           std::any_of(existPopups.begin(), existPopups.end(), [&](const engine::Ref<Popup>& r) { return open(r.Get()); });
}

// The queue must not be empty. The task is taken out before it starts, so code it runs sees the
// queue without it.
void BaseScene::StartFirstQueued() {
    engine::Task next = std::move(PopupQue.front());
    PopupQue.erase(PopupQue.begin());
    StartCoroutine(std::move(next));
}

void BaseScene::StartNextQueuedIfIdle() {
    if (!PopupQue.empty() && !isPopupOpeningNow && !PopupOpen()) StartFirstQueued();
}

Popup* BaseScene::LastPopupUnderCanvas() const {
    if (!canvas) return nullptr;
    auto all = canvas->GetComponentsInChildren<Popup>(true);
    return all.empty() ? nullptr : all.back();
}

engine::Task BaseScene::OpeningTask(std::string name, PopupKind kind, std::function<void(Popup*)> onOpened,
                                    engine::Ref<engine::Canvas> temporarilyDisabledCanvas) {
    // The task may run on another owner: it stops when this scene is gone.
    engine::Ref<BaseScene> self(this);
    // A scene without a canvas does not count as switched off. The lambda reads the scene through
    // this, so the loop tests self first.
    auto canvasOff = [this] { return canvas && !canvas->gameObject()->activeInHierarchy(); };
    while (self && (canvasOff() || isPopupOpeningNow)) co_await engine::NextFrame{};
    if (!self) co_return;

    auto request = engine::Resources::LoadAsync(POPUPSFOLDER + name);
    // Nothing is awaited between the end of the waiting loop and this line, so only one opening at
    // a time gets past the loop.
    isPopupOpeningNow = true;
    while (!request->isDone()) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    auto endWithoutPopup = [this] {
        // The flag has to drop first, because StartNextQueuedIfIdle does nothing while it is set.
        isPopupOpeningNow = false;
        StartNextQueuedIfIdle();
    };
    if (!request->asset()) {
        endWithoutPopup();
        co_return;
    }
    // Checked after the load, so a popup that appeared in the meantime is found too. The match is
    // by class, not by template name, and a popup that is already closing does not count.
    for (Popup* p : engine::FindObjectsOfType<Popup>())
        if (kind.is(p) && !p->IsClosed()) {
            engine::Log::Write("BaseScene: a popup of '" + name + "' is on screen already; not opened again");
            endWithoutPopup();
            co_return;
        }
    // Runs before the new popup exists; otherwise the search inside would list the new popup as
    // one of those behind it and fade it out.
    FadeOutPopupsBehind();
    Popup* popup = kind.instantiate(request->asset(), canvas ? canvas->transform() : nullptr);
    if (!popup) {
        endWithoutPopup();
        co_return;
    }
    ShowOpenedPopup(popup, temporarilyDisabledCanvas.Get());
    // Cleared before the callback, so an opening that the callback starts does not have to wait
    // for this one.
    isPopupOpeningNow = false;
    if (onOpened) onOpened(popup);
}

void BaseScene::FadeOutPopupsBehind() {
    // A closed popup is on its way out and never goes back under the new one.
    for (Popup* p : engine::FindObjectsOfType<Popup>())
        if (!p->IsClosed() && !Listed(existPopups, p)) existPopups.emplace_back(p);
    for (auto& listed : existPopups) {
        Popup* p = listed.Get();
        if (!p || !p->canvasGroup) continue;
        SetInput(p->canvasGroup.Get(), false);
        // The fade's start callback holds a Ref because the popup may be gone by the time it runs.
        engine::Ref<Popup> faded(p);
        Kestrune::FadeGroup(p->canvasGroup.Get(), 0, 0.5f).OnStart([faded] { SwitchCardViewsOf(faded.Get(), false); });
    }
}

void BaseScene::ShowOpenedPopup(Popup* popup, engine::Canvas* temporarilyDisabledCanvas) {
    SetCurrentPopup(popup);
    engine::CanvasGroup* group = popup->GetComponent<engine::CanvasGroup>();
    // OnPopupClosed and later openings fade a popup through canvasGroup, so a popup whose template
    // has no group gets one here.
    if (!group) group = popup->gameObject()->AddComponent<engine::CanvasGroup>();
    popup->canvasGroup = group;
    Kestrune::FadeGroup(group, 1, 0.3f);
    SetInput(group, true);
    popup->parentScene = this;
    popup->SetTemporarilyDisabledCanvas(temporarilyDisabledCanvas);
    if (auto* panel = panelCanvasGroup.Get()) {
        SetInput(panel, false);
        // The panel is only dimmed to 0.9, not hidden like the popups behind; its input is
        // switched off separately above.
        Kestrune::FadeGroup(panel, 0.9f, 0.5f);
    }
}

// Input stops at once, but the popup is destroyed only in FinishClose, after its fade. With A
// listed and B on top, closing B makes A current and fades it in while B fades out; A stays
// listed. Closing A then empties the list and brings the panel back.
void BaseScene::OnPopupClosed(Popup* popup) {
    engine::CanvasGroup* group = popup->canvasGroup.Get();
    SetInput(group, false);
    auto inside = popup->gameObject()->GetComponentsInChildren<Popup>();
    // Popups nested in the closing one leave the list as well, since they go with its object.
    // Dropping dead references here also guarantees that existPopups.back() below is a live popup.
    std::erase_if(existPopups, [&](const engine::Ref<Popup>& r) {
        Popup* p = r.Get();
        return !p || p == popup || std::find(inside.begin(), inside.end(), p) != inside.end();
    });
    // The closing popup is still under the canvas at this point, so the search can return it; the
    // reference becomes empty once the popup is destroyed.
    SetCurrentPopup(existPopups.empty() ? LastPopupUnderCanvas() : existPopups.back().Get());
    SwitchCardViewsOf(popup, false);

    engine::Ref<BaseScene> self(this);
    engine::Ref<Popup> closing(popup);
    if (existPopups.empty()) {
        if (auto* panel = panelCanvasGroup.Get()) {
            SetInput(panel, true);
            Kestrune::FadeGroup(panel, 1, 0.2f);
        }
        // Without a canvas group there is no fade to wait for, so the close finishes immediately.
        if (group)
            Kestrune::FadeGroup(group, 0, 0.3f).OnComplete([self, closing] {
                if (self) self->FinishClose(closing, nullptr);
            });
        else
            FinishClose(closing, nullptr);
    } else {
        Popup* top = existPopups.back().Get();
        SetInput(top->canvasGroup.Get(), true);
        engine::Ref<Popup> topRef(top);
        auto sequence = Kestrune::NewSequence();
        if (group) sequence.Append(Kestrune::FadeGroup(group, 0, 0.2f));
        if (top->canvasGroup) sequence.Join(Kestrune::FadeGroup(top->canvasGroup.Get(), 1, 0.4f));
        sequence.OnComplete([self, closing, topRef] {
            if (self) self->FinishClose(closing, topRef);
        });
    }
    // After the last popup closes, the next opening starts without waiting for the fade-out. While
    // others remain listed, the queue keeps waiting.
    if (!PopupQue.empty() && !isPopupOpeningNow && existPopups.empty()) StartFirstQueued();
}

void BaseScene::FinishClose(engine::Ref<Popup> closing, engine::Ref<Popup> top) {
    if (Popup* p = closing.Get()) {
        // Completes running fades while their targets still exist, before the object is destroyed.
        CleanTweenes(p);
        engine::Object::Destroy(p->gameObject());
    }
    if (Popup* t = top.Get()) {
        // Card views return only now, when the popup underneath has finished fading in.
        SwitchCardViewsOf(t, true);
        if (t->canvasGroup) Kestrune::KillTweens(t->canvasGroup.Get());
    }
    // An opening queued during the fade-out, or left waiting by an opening that ended without a
    // popup, goes now.
    StartNextQueuedIfIdle();
}

void BaseScene::CleanTweenes(Popup* go) {
    if (!go) return;
    if (go->canvasGroup) Kestrune::CompleteTweens(go->canvasGroup.Get());
    Kestrune::CompleteTweens(go->transform());
    for (int i = 0; i < transform()->childCount(); ++i) Kestrune::CompleteTweens(transform()->GetChild(i));
}

void BaseScene::PopupsForceRefresh() {
    std::erase_if(existPopups, [](const engine::Ref<Popup>& r) { return !r; });
    Popup* current = currentPopup();
    // If the current popup is gone, the top of the list takes its place, then the last popup found
    // under the canvas. Only when neither exists does the panel get its input back.
    if (!current) current = existPopups.empty() ? LastPopupUnderCanvas() : existPopups.back().Get();
    SetCurrentPopup(current);
    if (current) {
        if (engine::CanvasGroup* group = current->canvasGroup.Get()) {
            SetInput(group, true);
            // A fade already running on the group is left to finish instead of being joined by a
            // second one.
            if (!Kestrune::IsTweening(group)) Kestrune::FadeGroup(group, 1, 0.5f);
        }
    } else if (auto* panel = panelCanvasGroup.Get()) {
        SetInput(panel, true);
        Kestrune::FadeGroup(panel, 1, 0.2f);
    }
    // Openings held back in OpeningTask because the canvas was off can go on from here.
    if (canvas) canvas->gameObject()->SetActive(true);
}
