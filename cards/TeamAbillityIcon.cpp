/*
 * Shows a combo's art on a pooled icon and plays its battle effects as tween sequences.
 * PopulateWithInfo stores the combo and records the picture's scale, to which the pulse returns,
 * while Start records the material the pulse puts back. Tween and click callbacks hold the icon
 * through a Ref and test it before touching it, because they can run after the icon is gone.
 */
#include "cards/TeamAbillityIcon.h"

#include "cards/CardArt.h"
#include "cards/PopupFullCardInfo.h"
#include "core/controller/UiBuild.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/Tweens.h"

namespace Kestrune::GUI {

void TeamAbillityIcon::Start() {
    // Pooled icons keep the material of their first start.
    if (started_) return;
    started_ = true;
    if (AbillityIconPicture) DefaultMaterial = AbillityIconPicture->material;
    if (ActivateEffect) mainModule = ActivateEffect->main;
}

void TeamAbillityIcon::PopulateWithInfo(std::shared_ptr<TeamAbility> ability) {
    if (AbillityIconPicture) scale = AbillityIconPicture->transform()->localScale;
    _abillity = std::move(ability);
    // An empty combo is stored too, but the picture then keeps the art it had.
    if (!AbillityIconPicture || !_abillity) return;
    ImageArt art = CardArt::ComboIcon(_abillity->GraphicPartName);
    AbillityIconPicture->sprite = art.picture;
    AbillityIconPicture->material = art.material;
}

void TeamAbillityIcon::OnAbilityUsingInBattle(engine::Color color, float speed, std::function<void()> callback) {
    engine::Image* picture = AbillityIconPicture.Get();
    if (!picture) return;
    engine::Ref<TeamAbillityIcon> self(this);
    auto* place = picture->transform();
    auto pulse = engine::Tweens::NewSequence();
    pulse.OnStart([self, color] {
        if (!self) return;
        if (auto* effect = self->ActivateEffect.Get()) effect->main.startColor = color;
        if (auto* image = self->AbillityIconPicture.Get()) image->material = self->ActiveMaterial;
        if (auto* effect = self->ActivateEffect.Get()) effect->Play();
    });
    // With speed 0.4 the picture grows for 0.4, shrinks for 0.2 and rests for 0.4, so callback
    // comes 1.0 after the start.
    pulse.Append(engine::Tweens::Scale(place, scale * 1.6f, speed))
        .Append(engine::Tweens::Scale(place, scale, speed * 0.5f))
        .AppendInterval(speed)
        .OnComplete([self, callback] {
            // Called ahead of the self check, so battle playback goes on even if the icon is gone;
            // the check after it also covers a callback that destroys the icon.
            if (callback) callback();
            if (!self) return;
            if (auto* image = self->AbillityIconPicture.Get()) image->material = self->DefaultMaterial;
        })
        .SetTarget(gameObject());
}

void TeamAbillityIcon::CastArrowsToTargets(const std::vector<IBattleSquad*>& targets) {
    if (!magicArrow) return;
    engine::Ref<TeamAbillityIcon> self(this);
    auto arrows = engine::Tweens::NewSequence();
    for (IBattleSquad* target : targets) {
        engine::GameObject* body = target ? target->BodyObject() : nullptr;
        if (!body) continue;
        engine::Ref<engine::GameObject> bodyRef(body);
        // No interval separates the callbacks, so the arrows leave together. The body's position
        // is read when the arrow is launched, not when the sequence is built, and a body destroyed
        // in between is skipped.
        arrows.AppendCallback([self, bodyRef] {
            if (!self || !bodyRef) return;
            engine::GameObject* arrow = engine::Instantiate(self->magicArrow, self->transform());
            if (arrow) engine::Tweens::Move(arrow->transform(), bodyRef->transform()->position(), 0.35f);
        });
    }
    arrows.SetTarget(gameObject());
}

void TeamAbillityIcon::onAbillityButtonClick() {
    engine::GameObject* window = ParentWindow.Get();
    if (!window) return;
    if (auto* popup = window->GetComponent<PopupFullCardInfo>()) popup->LoadAbilityInfo(_abillity);
}

void TeamAbillityIcon::OnBackToPool() {
    // started_ stays set, so the next user of the icon gets the material recorded at the first
    // start.
    _abillity.reset();
    ParentWindow = nullptr;
}

TeamAbillityIcon* TeamAbillityIcon::Build(engine::GameObject* parent, const std::string& name) {
    auto* root = UiBuild::Child(parent, name, {0, 0}, {160, 160});
    // The clear image on the root is the button's target graphic, which makes the whole 160 x 160
    // square the button rather than the smaller picture.
    auto* hit = UiBuild::AddImage(root, engine::Color::clear());
    auto* icon = root->AddComponent<TeamAbillityIcon>();
    icon->button = root->AddComponent<engine::Button>();
    icon->button->targetGraphic = hit;
    icon->AbillityIconPicture =
        UiBuild::AddImage(UiBuild::Child(root, "AbillityIconPicture", {0, 0}, {150, 150}), engine::Color::white(), false);
    auto* effect = UiBuild::Child(root, "ActivateEffect", {0, 0}, {200, 200});
    icon->ActivateEffect = effect->AddComponent<engine::ParticleSystem>();
    icon->ActiveMaterial = std::make_shared<engine::Material>("ComboActive", "UI/Glow");
    engine::Ref<TeamAbillityIcon> self(icon);
    icon->button->onClick.AddPersistentListener([self] {
        if (self) self->onAbillityButtonClick();
    });
    return icon;
}

}  // namespace Kestrune::GUI
