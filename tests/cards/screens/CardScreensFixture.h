/*
 * Puts a card screen test into a running client with known cards, prices and amounts, so that the
 * numbers in the tests can be worked out from MakeGame. SetUp registers the templates and the
 * scene, fills the configuration and the player, and only then loads the scene. Configuration and
 * player are reached through statics, so a test changes the same objects the popups read. A test
 * typically sets amounts, makes a card with Own or OfType, opens it with OpenInfo and then checks
 * the popup or the requests that Sent returns.
 */
#pragma once
// The card screen suites' fixture: a loopback game server, a plain "City" scene to open popups on,
// every template the card screens use, and a small game: item types (gold, three dusts that fit a
// hero and one that fits pets, a dust worth nothing, two shards), card types with tiers, combos,
// a level table, and a player holding some of it.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardsSubsystem.h"
#include "cards/PopupFullCardInfo.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/popups/AnswerPopups.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupOneButton.h"
#include "engine/net/HttpPump.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "model/player/Player.h"
#include "tests/cards/CardTestSupport.h"
#include "tests/core/io/IoTestSupport.h"
#include "tests/support/PlainScene.h"
#include "tests/support/UiDriver.h"
#include "widgets/WidgetsSubsystem.h"

namespace card_screens_test {

using engine::testing::RecordedRequest;
using engine::testing::TestResponse;

// The id 7 is also written out in the tests, in the sprite name "card_7" and in the "TypeID" of a
// scripted answer; change them together.
constexpr int kHero = 7;   // tiers 1 to 3, created from 30 "Shard Ragna"
constexpr int kPet = 8;    // a pet, tiers 1 and 2
constexpr int kFlat = 9;   // no tiers at all
constexpr int kOther = 10;  // a second hero, the combo partner

// The type string is also the key under which the player's amount is stored, and it doubles as the
// English name, so texts in the tests show it unchanged.
inline Kestrune::ResourceStatic Item(std::string type, Kestrune::ResourceType kind) {
    Kestrune::ResourceStatic item;
    item.Type = type;
    item.ResourceType = kind;
    item.GraphicPartName = "icon_" + type;
    item.Name = {{"EN", type}};
    return item;
}

// Fraction is fixed to "ALL", so the dusts differ only in experience, tiers and role.
inline Kestrune::ResourceStatic Dust(std::string type, int exp, std::vector<int> tiers, std::string role) {
    auto item = Item(std::move(type), Kestrune::ResourceType::DUST);
    item.DustProperties = std::make_shared<Kestrune::DustProps>();
    item.DustProperties->Exp = exp;
    item.DustProperties->Evolutions = std::move(tiers);
    item.DustProperties->Fraction = "ALL";
    item.DustProperties->Role = std::move(role);
    return item;
}

class CardScreenTest : public io_test::IoTest {
public:
    void SetUp() override {
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAnswerPopupTemplates();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterCards();
        // Has to come before LoadScene below, which asks for the scene by this name.
        engine::SceneManager::Register("City", &engine::testing::BuildPlainScene);
        MakeGame();
        ThePlayer().isLoggedIn = true;
        Kestrune::GameController::Instance().LoadScene("City");
        // Loading takes some steps. It is an ASSERT because Scene dereferences the pointer and the
        // tests use it straight away.
        ASSERT_TRUE(app.RunUntil([] { return Kestrune::GameController::Instance().scene() != nullptr; }));
        app.Step();
    }

    Kestrune::GameConfiguration& Config() { return *Kestrune::Player::_gameConfiguration; }
    Kestrune::Player& ThePlayer() { return Kestrune::Player::Instance(); }
    BaseScene& Scene() { return *Kestrune::GameController::Instance().scene(); }

    // Item types come first, then card types and the level table, and the player's amounts last,
    // since those entries are made by walking the finished list of item types.
    void MakeGame() {
        auto& config = Config();
        using Kestrune::ResourceType;
        for (auto item : {Item("Money", ResourceType::CURRENCY), Dust("Dust common", 10, {1, 2}, "ALL"),
                          Dust("Dust zero", 0, {1, 2}, "ALL"), Dust("Dust epic", 50, {1}, "HERO"),
                          Dust("Dust pet", 20, {1, 2}, "PET"), Item("Shard Ragna", ResourceType::SHARD),
                          Item("Shard Rune", ResourceType::SHARD)})
            config.resouceTypes.push_back(item);
        auto forSale = Item("Card Other", ResourceType::CARD);
        forSale.CardTypeID = kOther;
        forSale.PriceInGems = 150;
        config.resouceTypes.push_back(forSale);
        // The needs of tier 1 are the price of creating the card, those of tier 2 the price of
        // evolving it from tier 1. The second argument is the tier's level cap: 10, 20 and 30.
        auto hero = cards_test::Type(kHero, {cards_test::Tier(1, 10, {cards_test::Need("Shard Ragna", 30),
                                                                      cards_test::Need("Shard Rune", 5)}),
                                             cards_test::Tier(2, 20, {cards_test::Need("Shard Ragna", 40),
                                                                      cards_test::Need("Money", 1000)}),
                                             cards_test::Tier(3, 30, {cards_test::Need("Shard Ragna", 60)})});
        hero->Role = "HERO";
        hero->Fraction = "Asgard";
        (*hero->Evolutions)[0].ResourcesForDisenchant = std::vector{cards_test::Need("Dust common", 15)};
        auto pet = cards_test::Type(kPet, {cards_test::Tier(1, 10), cards_test::Tier(2, 20)});
        pet->Role = "PET";
        auto flat = cards_test::Type(kFlat);
        flat->Role = "HERO";
        auto other = cards_test::Type(kOther, {cards_test::Tier(1, 10)});
        other->Role = "HERO";
        config.cardTypes = {hero, pet, flat, other};
        auto table = std::make_shared<Kestrune::ExpToLevel>();
        // Runs to 30, the cap of the highest tier used here, so each level a card can reach has a
        // row. Level 4, for example, gets 40 and 400 as its first two values.
        for (int level = 1; level <= 30; ++level)
            table->rarity["5"].AppendUnique(std::to_string(level), {level * 10, level * 100, 1.1f, 1.2f});
        config.ExpToLevelDictionary = table;
        // An item type added to the configuration after this loop has no entry for the player, and
        // SetAmount cannot be used on it.
        for (const auto& item : config.resouceTypes)
            ThePlayer().namedResources.AppendUnique(item.Type, std::make_shared<Kestrune::ResourceRuntime>(item));
        SetAmount("Money", 50000);
    }

    // The type must be one that MakeGame added, because the result of the lookup is used without a
    // check.
    void SetAmount(const std::string& type, int amount) { (*ThePlayer().namedResources.Find(type))->SetAmount(amount); }

    // An owned card in the reserve: level 4 of 10 with 30 experience (see cards_test::Owned).
    std::shared_ptr<Kestrune::CardRuntime> Own(int id, int typeId, int tier = 1) {
        // The reserve and the caller share one object, so a test can change the level, attack or
        // army flag afterwards and the player's card changes too. Ids are not checked for
        // duplicates; the test picks distinct ones.
        auto card = std::make_shared<Kestrune::CardRuntime>(cards_test::Owned(id, typeId, tier));
        ThePlayer().cardsInReserv.push_back(card);
        return card;
    }
    // The card is not added to the player, so it counts as not owned, and its id is 0.
    std::shared_ptr<Kestrune::CardRuntime> OfType(int typeId) {
        return std::make_shared<Kestrune::CardRuntime>(Config().FindCardType(typeId), 1);
    }

    // Opens "PopUpCardInfo" with the card and steps until it is on screen.
    PopupFullCardInfo* OpenInfo(std::shared_ptr<Kestrune::CardRuntime> card, const char* name = "PopUpCardInfo") {
        PopupFullCardInfo* opened = nullptr;
        // The callback writes to a local variable through a reference, so the wait below must see
        // it run before this function returns.
        Scene().OpenPopup<PopupFullCardInfo>(name, [&opened, card](PopupFullCardInfo* p) {
            opened = p;
            if (p) p->PopulateWithCardInfo(card);
        });
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. On a timeout
        // the result is null.
        EXPECT_TRUE(app.RunUntil([&] { return opened != nullptr; }));
        app.Step();
        return opened;
    }

    // False for a missing tab as well as for a hidden one.
    static bool Shown(const engine::Ref<TabWithIcon>& tab) { return tab && tab->gameObject()->activeSelf(); }
    static bool Interactable(const engine::Ref<TabWithIcon>& tab) { return tab && tab->button && tab->button->interactable; }

    // The open popup (not closing) whose template is `name`; null when there is none.
    static Popup* OpenPopup(const std::string& name) {
        // A closed popup can still be found among the objects for a while, so it is skipped; with
        // several open under one name the first found wins.
        for (Popup* p : engine::FindObjectsOfType<Popup>())
            if (!p->IsClosed() && p->gameObject()->name == name) return p;
        return nullptr;
    }
    static std::string AlertText(const std::string& name) {
        // The cast of a null popup gives null, so a missing alert, a popup of another class and an
        // alert without a message all end in the fallback text, which then shows up in the failed
        // comparison.
        auto* alert = dynamic_cast<PopupOneButton*>(OpenPopup(name));
        return alert && alert->Message ? alert->Message->text : "(no alert on screen)";
    }

    // The "data" part of each request to that path, parsed.
    std::vector<boost::json::object> Sent(const std::string& path) const {
        // Keeps the order in which the server lists the requests. One without a "data" section
        // adds nothing, so the size counts only those that carried it.
        std::vector<boost::json::object> out;
        for (const RecordedRequest& r : server.Requests())
            if (r.path == path)
                if (const auto* data = r.Section("data")) out.push_back(boost::json::parse(data->bytes).as_object());
        return out;
    }

    // The driver is built on the base class's app, which exists by then because base classes are
    // constructed before members.
    engine::testing::UiDriver ui{app};
};

}  // namespace card_screens_test
