/*
 * Animates a status icon in and out with tween sequences and builds the template it is created
 * from. The template starts at zero width and height, AddEffect grows it to full size, and
 * RemoveEffect shrinks it again and destroys the object. Both work on ThisEffect and do nothing to
 * the scale when it is gone.
 */
#include "battle/views/BattleEffectIcon.h"

#include "core/controller/UiBuild.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"

namespace Kestrune {

void BattleEffectIcon::AddEffect(const std::shared_ptr<RuntimeEffect>& runtimeEffect) {
    if (auto* image = EffectImage.Get(); image && runtimeEffect && runtimeEffect->icon) image->sprite = runtimeEffect->icon;
    engine::GameObject* self = ThisEffect.Get();
    if (!self) return;
    engine::Ref<BattleEffectIcon> me(this);
    // Grows for 0.25 s, fires the particles at full size, then punches for 0.35 s: 0.6 s in all.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(self->transform(), 1.0f, 0.25f))
        .AppendCallback([me] {
            if (me && me->addEffect) me->addEffect->Play();
        })
        .Append(engine::Tweens::PunchScale(self->transform(), {0.2f, 0.2f, 1}, 0.35f, 1, 1))
        .SetTarget(self);
}

// Punches for 0.3 s and shrinks for 0.45 s, so the object lives about 0.75 s after the call.
void BattleEffectIcon::RemoveEffect() {
    engine::GameObject* self = ThisEffect.Get();
    if (!self) return;
    engine::Ref<engine::GameObject> ref(self);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::PunchScale(self->transform(), {0.2f, 0.2f, 1}, 0.3f, 1, 1))
        .Append(engine::Tweens::Scale(self->transform(), engine::Vector3{0, 0, 1}, 0.45f))
        .OnComplete([ref] {
            engine::GameObject* go = ref.Get();
            if (!go) return;
            for (int i = 0; i < go->transform()->childCount(); ++i) {
                engine::Transform* child = go->transform()->GetChild(i);
                // Tweens on the direct children are finished and killed first, so none goes on
                // with a destroyed target.
                engine::Tweens::Complete(child);
                engine::Tweens::Kill(child);
            }
            engine::Object::Destroy(go);
        })
        .SetTarget(self);
}

void BattleEffectIcon::RegisterTemplate() {
    // Must be registered before the boss set-up loads kTemplate.
    engine::Resources::Register(kTemplate, [] {
        auto* root = engine::GameObject::CreateUI("BattleEffectIcon");
        root->transform()->localScale = {0, 0, 1};
        auto* icon = root->AddComponent<BattleEffectIcon>();
        icon->ThisEffect = root;
        icon->EffectImage = root->AddComponent<engine::Image>();
        auto* particles = engine::GameObject::Create("AddEffect", root->transform());
        auto* ps = particles->AddComponent<engine::ParticleSystem>();
        // The particles wait for the callback in AddEffect.
        ps->main.playOnAwake = false;
        ps->main.loop = false;
        ps->main.duration = 0.5f;
        ps->main.startLifetime = 0.5f;
        icon->addEffect = ps;
        return root;
    });
}

}  // namespace Kestrune
