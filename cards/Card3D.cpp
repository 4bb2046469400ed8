/*
 * Fills a card made of sprites and text meshes from a CardRuntime and keeps its stat labels
 * current. Build creates the object tree; PopulateWithInfo then stores the card, subscribes to its
 * stats, writes the labels and loads the art, and can be called again to show another card. Later
 * stat changes arrive through follow_ and end in UpdateStatText, while taps go through
 * OnPointerClick to the listeners of _cardViewEvent. A fill empties that event, so
 * SetBasePreview(true) has to come after PopulateWithInfo.
 */
#include "cards/Card3D.h"

#include "cards/CardArt.h"
#include "cards/CardViewParts.h"
#include "engine/log/Log.h"
#include "engine/media/Collider.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace parts = Kestrune::CardViewParts;
using Kestrune::CardRuntime;
using Kestrune::Stat;

// Filling order matters: card_ is set first because the subscriptions read it, and the stats they
// return are then used for the first texts. A null card leaves the view showing what it showed
// before, listeners included.
void Card3D::PopulateWithInfo(std::shared_ptr<CardRuntime> card) {
    if (!card) return;
    card_ = std::move(card);
    _cardViewEvent = CardViewEvent();
    // Takes a pointer to the label member, not the label itself, so the label is looked up on the
    // view at the moment a change arrives.
    auto follow = [this](const char* name, engine::Ref<engine::TextMesh> Card3D::*label) {
        return follow_.Follow(this, *card_, name, [label](Card3D& view, const Stat& stat, bool changed) {
            view.UpdateStatText((view.*label).Get(), &stat, changed);
        });
    };
    levelStat_ = follow("LEVEL", &Card3D::levelText);
    healthStat_ = follow("HEALTH", &Card3D::healthText);
    attackStat_ = follow("ATTACK", &Card3D::attackText);
    speedStat_ = follow("SPEED", &Card3D::speedText);

    if (nameText) nameText->SetText(card_->Name());
    // The level is written as a plain number, while the other values go through _format. Each
    // label and each stat is checked, so a template lacking a label or a card lacking a stat just
    // skips that text.
    if (levelText && levelStat_) levelText->SetText(std::to_string(levelStat_->EffectiveValue()));
    if (healthText && healthStat_) healthText->SetText(_format.Format(healthStat_->EffectiveValue()));
    if (attackText && attackStat_) attackText->SetText(_format.Format(attackStat_->EffectiveValue()));
    if (speedText && speedStat_) speedText->SetText(_format.Format(speedStat_->EffectiveValue()));
    if (costText) costText->SetText(_format.Format(card_->ManaCost()));

    ShowArt(*card_);
    if (EvolutionSprite) EvolutionSprite->sprite = parts::BuiltInSprite(parts::EvolutionStarsPath(*card_));
    // Rarity is an object, not a renderer, so its sprite renderer is fetched here. The sprite name
    // ends in the rarity number: rarity 3 loads "st3".
    if (auto* stars = Rarity ? Rarity->GetComponent<engine::SpriteRenderer>() : nullptr)
        stars->sprite = parts::BuiltInSprite("GUI/CardFrameNew/lines-stars/st" + std::to_string(parts::Rarity(*card_)));
    follow_.FollowDestroyer(this, card_, &Card3D::Destroyer);
}

// The picture depends on the card's graphic name, while the back and both frame materials come
// from its card type. Shared materials are set, so a change made to one of them would show on
// every renderer using it.
void Card3D::ShowArt(const CardRuntime& card) {
    Kestrune::ImageArt picture = Kestrune::CardArt::CardImage(card.GraphicPartName(), false);
    if (cardSprite) {
        cardSprite->sprite = picture.picture;
        cardSprite->SetSharedMaterial(picture.material);
    }
    Kestrune::CardShirtArt shirt = Kestrune::CardArt::CardShirt(card.CardTypeId());
    if (CardShirt) {
        CardShirt->sprite = shirt.picture;
        CardShirt->SetSharedMaterial(shirt.face);
    }
    if (FrameFront) FrameFront->SetSharedMaterial(shirt.frontFrame);
    if (FrameBack) FrameBack->SetSharedMaterial(shirt.backFrame);
}

// Switching off here drops hosts' own listeners too, and a later switch on restores just the info
// popup's. Setting needPreview directly mutes taps and keeps the listeners. Every call with true
// adds one more listener, so one call per fill is enough.
void Card3D::SetBasePreview(bool enabled) {
    needPreview = enabled;
    if (!enabled) {
        _cardViewEvent.RemoveAllListeners();
        return;
    }
    engine::Ref<Card3D> self(this);
    _cardViewEvent.AddListener([self](std::shared_ptr<CardRuntime> clicked) {
        // The popup gets a function, not a card: while the view lives it yields the card shown at
        // that time, even after a refill, and once the view is gone it falls back to the card that
        // was tapped.
        parts::OpenCardInfo([self, clicked] { return self ? self->card() : clicked; });
    });
}

void Card3D::UpdateStatText(engine::TextMesh* text, const Stat* stat, bool doScale) {
    if (stat)
        Kestrune::CardStatFollower::Show(text, *stat, {.format = &_format, .peak = {1.4f, 1.4f, 1.4f}, .id = "CardStat"},
                                         doScale);
}

void Card3D::MarkLevelStatRed(bool enable) {
    if (levelText) levelText->color = enable ? engine::Color::red() : engine::Color::white();
}

void Card3D::Destroyer() {
    // Unsubscribes before asking for destruction; the stat subscriptions, click listeners and
    // tweens are left to OnDestroy.
    follow_.DropDestroyer();
    engine::Object::Destroy(gameObject());
}

void Card3D::OnPointerClick(engine::PointerEventData&) {
    engine::Log::Write("MouseClick!!!!");
    if (needPreview) _cardViewEvent.Invoke(card_);
}

// Subscriptions go first, so no stat change can start a new pulse on a view whose tweens are being
// finished.
void Card3D::OnDestroy() {
    follow_.Reset();
    _cardViewEvent.RemoveAllListeners();
    engine::Tweens::CompleteAndKillAll(gameObject());
}

namespace {

engine::SpriteRenderer* SpritePart(engine::Transform* parent, const std::string& name, engine::Vector3 at, int order) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = order;
    return renderer;
}

engine::TextMesh* TextPart(engine::Transform* parent, const std::string& name, engine::Vector3 at, float size) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    auto* text = go->AddComponent<engine::TextMesh>();
    text->fontSize = size;
    return text;
}

// Effect objects, switched off until the summon scene shows them.
std::vector<engine::Ref<engine::GameObject>> Effects(engine::Transform* parent, const std::string& name) {
    // The list order is fixed as Common, Rare, Epic, so index 2 of "Auras" is the object
    // "Auras_Epic". Code that picks by index depends on it.
    auto* list = engine::GameObject::Create(name, parent);
    std::vector<engine::Ref<engine::GameObject>> effects;
    for (const char* kind : {"Common", "Rare", "Epic"}) {
        auto* effect = engine::GameObject::Create(name + "_" + kind, list->transform());
        effect->AddComponent<engine::ParticleSystem>();
        effect->SetActive(false);
        effects.push_back(effect);
    }
    return effects;
}

}  // namespace

// The collider sits on the same object as the view, which is what receives the click. The back
// parts hang on the root and the front parts under "Face", so the sorting group covers the front
// alone.
Card3D* Card3D::Build(engine::Transform* parent, const std::string& name) {
    auto* root = engine::GameObject::Create(name, parent);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->size = {2.2f, 3.2f, 0.1f};
    auto* view = root->AddComponent<Card3D>();
    auto* place = root->transform();
    view->FrameBack = SpritePart(place, "FrameBack", {0, 0, 0.02f}, 0);
    view->CardShirt = SpritePart(place, "CardShirt", {0, 0, 0.03f}, 1);
    auto* faceObject = engine::GameObject::Create("Face", place);
    view->face = faceObject->AddComponent<engine::SortingGroup>();
    auto* facePlace = faceObject->transform();
    // Depth and sorting order agree: z falls from 0 for the picture to -0.02 for the star lines as
    // the order rises from 2 to 4, and the texts lie at -0.03.
    view->cardSprite = SpritePart(facePlace, "CardSprite", {0, 0.2f, 0}, 2);
    view->FrameFront = SpritePart(facePlace, "FrameFront", {0, 0, -0.01f}, 3);
    view->EvolutionSprite = SpritePart(facePlace, "EvolutionSprite", {0, -0.9f, -0.02f}, 4);
    // Stored as an object since PopulateWithInfo looks up the renderer on it.
    view->Rarity = SpritePart(facePlace, "Rarity", {0, 1.35f, -0.02f}, 4)->gameObject();
    auto* star = engine::GameObject::Create("Star", view->Rarity->transform());
    star->AddComponent<engine::SpriteRenderer>();
    view->Star = star;
    view->costText = TextPart(facePlace, "CostText", {0.85f, 1.35f, -0.03f}, 48);
    view->nameText = TextPart(facePlace, "NameText", {0, 1.05f, -0.03f}, 36);
    view->levelText = TextPart(facePlace, "LevelText", {0, -1.35f, -0.03f}, 40);
    view->attackText = TextPart(facePlace, "AttackText", {-0.8f, -1.35f, -0.03f}, 40);
    view->healthText = TextPart(facePlace, "HealthText", {0.8f, -1.35f, -0.03f}, 40);
    view->speedText = TextPart(facePlace, "SpeedText", {0, -1.1f, -0.03f}, 32);
    view->AurasList = Effects(place, "Auras");
    view->RareStarsList = Effects(place, "RareStars");
    view->SalutesList = Effects(place, "Salutes");
    return view;
}
