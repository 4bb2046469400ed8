#pragma once
// The card view suites' fixture: the card suites' application with the game controller (and its
// art collection), the view templates, a few built-in pictures and materials for card art, and a
// "City" scene to open popups on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/CardViewTemplates.h"
#include "cards/PopupFullCardInfo.h"
#include "core/controller/BaseScene.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/controller/SceneBuild.h"
#include "engine/media/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "model/cards/CardRuntime.h"
#include "tests/cards/CardTestSupport.h"

namespace card_views_test {

// Art the built-in resources hold for "card_7" (picture and effect material); other art names
// have none.
inline constexpr const char* kArt = "card_7";
inline constexpr const char* kEffectShader = "Cards/Parallax";

class CardViewTest : public cards_test::CardTest {
protected:
    static void SetUpTestSuite() {
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterCardViewTemplates();
        Kestrune::RegisterPopupFullCardInfoTemplates();
        engine::Resources::RegisterSprite(std::string("_graph/Cards/") + kArt, {});
        engine::Resources::RegisterMaterial(std::string("_graph/Cards/") + kArt, engine::Material("", kEffectShader));
        engine::Resources::RegisterSprite(std::string("_graph/Cards/Icons/") + kArt, {});
        engine::Resources::RegisterMaterial(std::string("_graph/Cards/Icons/") + kArt, engine::Material("", kEffectShader));
        engine::SceneManager::Register("City", [](engine::Scene&) { Kestrune::SceneBuild::BuildScene<BaseScene>("City"); });
    }

    CardViewTest() {
        Kestrune::GameController::Instance();
        ThePlayer().isLoggedIn = true;
    }

    // A card of a type with tiers 1 to 3 at `tier`, its art and fraction given.
    std::shared_ptr<Kestrune::CardRuntime> MakeCard(int rarity, int tier = 1, std::string art = kArt,
                                                    std::string fraction = "Asgard") {
        auto type = cards_test::Type(7, {cards_test::Tier(1, 10), cards_test::Tier(2, 20), cards_test::Tier(3, 30)});
        type->Rarity = rarity;
        type->GraphicPartName = std::move(art);
        type->Fraction = std::move(fraction);
        return std::make_shared<Kestrune::CardRuntime>(type, tier);
    }

    template <class V>
    V* Make(const std::string& path, engine::Transform* parent = nullptr) {
        return engine::Instantiate<V>(engine::Resources::Load(path), parent);
    }

    // Loads "City" and steps until it is the current scene.
    BaseScene* LoadCity() {
        BaseScene* city = nullptr;
        Kestrune::GameController::Instance().LoadScene<BaseScene>("City", engine::LoadSceneMode::Single,
                                                                  [&](BaseScene* s) { city = s; });
        EXPECT_TRUE(app.RunUntil([&] { return city != nullptr; }));
        app.Step();
        return city;
    }
};

inline Kestrune::Stat& StatOf(Kestrune::CardRuntime& card, const std::string& name) {
    return **card.namedStats.Find(name);
}

// A preview as the level-up tab makes it, and its undoing.
inline void Preview(Kestrune::Stat& stat, int delta) {
    stat.AddModifier(Kestrune::Modifier(delta, Kestrune::Modifier::PERMANENT));
}
inline void ResetPreview(Kestrune::Stat& stat) {
    stat.modifiers.clear();
    stat.AddModifier(Kestrune::Modifier(0, Kestrune::Modifier::PERMANENT));
}

inline std::string PathOf(const engine::SpritePtr& sprite) { return sprite ? sprite->path : "(none)"; }

}  // namespace card_views_test
