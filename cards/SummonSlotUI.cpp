/*
 * Draws one row of the summon list and keeps track of which row is selected. PopulateWithInfo
 * fills a freshly made row from its summon; SetActive moves the selection mark between the rows
 * that share a parent. RegisterTemplates holds the builders for the row and its star and wires the
 * row's click to the selection, and the scene later reads isActive to find the row whose details
 * to restore.
 */
#include "cards/SummonSlotUI.h"

#include <string>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"

// The summon must not be null, because it is dereferenced at once. Stars are added to whatever
// StarsContent holds, so a row is filled once, and the scene replaces rows instead of refilling
// them.
void SummonSlotUI::PopulateWithInfo(std::shared_ptr<Kestrune::SummonRuntime> summon) {
    SetSummon(std::move(summon));
    const auto& s = *summon_;
    if (nameText) nameText->text = s.Name;
    if (banner)
        if (auto* graphics = Kestrune::GameController::Instance().graphics()) {
            auto art = graphics->GetOfferImageUI(s.SaveDir);
            // Without a picture the banner keeps the template's plain image.
            if (art.picture) {
                banner->sprite = art.picture;
                banner->material = art.material;
            }
        }
    if (CountText) CountText->text = "x" + std::to_string(s.CardCount);
    if (!StarsContent) return;
    const auto addStars = [this](int count, engine::Color color) {
        for (int i = 0; i < count; ++i)
            if (auto* star = engine::Instantiate(Star, StarsContent->transform()))
                if (auto* image = star->GetComponent<engine::Image>()) image->color = color;
    };
    // With MinStars 3 and MaxStars 5 this gives three gold stars and then two dark ones; equal
    // values give gold stars only.
    addStars(s.MinStars, kGoldStar);
    if (s.MaxStars > s.MinStars) addStars(s.MaxStars - s.MinStars, kDarkStar);
}

// This is about selection, not the game object's own visibility. Siblings lose their mark even
// when this row is being unmarked, so at most one row under the parent stays marked.
void SummonSlotUI::SetActive(bool active) {
    if (engine::Transform* parent = transform()->parent()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* other = parent->GetChild(i)->GetComponent<SummonSlotUI>();
            if (!other || other == this || !other->isActive) continue;
            if (other->ShineIn) engine::Tweens::Fade(other->ShineIn.Get(), 0, 0.1f);
            if (other->activeBackground) engine::Tweens::Fade(other->activeBackground.Get(), 0, 0.1f);
            other->isActive = false;
        }
    }
    const float duration = active ? 0.3f : 0.1f;
    if (ShineIn) engine::Tweens::Fade(ShineIn.Get(), active ? 0.1f : 0, duration);
    if (activeBackground) engine::Tweens::Fade(activeBackground.Get(), active ? 1 : 0, duration);
    isActive = active;
}

void SummonSlotUI::OnButtonPressed() { engine::Log::Write("Click"); }

void SummonSlotUI::RegisterTemplates() {
    namespace ui = Kestrune::UiBuild;
    engine::Resources::Register("Cards/SummonStar", [] {
        auto* star = ui::Child(nullptr, "Star", {0, 0}, {48, 48});
        ui::AddImage(star, kGoldStar, false);
        return star;
    });
    engine::Resources::Register("Cards/SummonSlotUI", [] {
        auto* root = ui::Child(nullptr, "SummonSlotUI", {0, 0}, {1200, 260});
        auto* row = root->AddComponent<SummonSlotUI>();
        row->activeBackground = ui::AddImage(ui::Stretched(root, "activeBackground"), {0.9f, 0.7f, 0.3f, 0}, false);
        row->banner = ui::AddImage(ui::Child(root, "banner", {-420, 0}, {320, 220}), ui::kWindow);
        row->ShineIn = ui::AddImage(ui::Stretched(root, "ShineIn"), {1, 1, 1, 0}, false);
        row->nameText = ui::AddText(ui::Child(root, "nameText", {150, 60}, {800, 90}), "", 52);
        row->CountText = ui::AddText(ui::Child(root, "CountText", {480, -60}, {200, 80}), "", 44);
        row->StarsContent = ui::Child(root, "StarsContent", {0, -60}, {600, 60});
        // Loaded when a row is built, not at registration, so the star template only has to be
        // registered by then.
        row->Star = engine::Resources::Load("Cards/SummonStar");
        auto* bower = ui::Child(root, "bower", {560, 100}, {60, 60});
        ui::AddImage(bower, {0.9f, 0.1f, 0.1f, 1}, false);
        ui::AddText(ui::Child(bower, "Text", {0, 0}, {60, 60}), "New", 28);
        bower->SetActive(false);
        row->bower = bower;
        ui::AddImage(root, {0, 0, 0, 0});
        row->button = root->AddComponent<engine::Button>();
        engine::Ref<SummonSlotUI> self(row);
        row->button->onClick.AddPersistentListener([self] {
            if (!self) return;
            self->OnButtonPressed();
            self->SetActive(true);
        });
        return root;
    });
}
