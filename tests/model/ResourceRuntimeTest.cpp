/*
 * Checks how a resource is built from each kind of source: a type key, string data, resource data,
 * a stash card, an item type or a card type. The constructors look names up in the item types and
 * card types held by the configuration, so each test fills those lists first. They differ in what
 * they copy, whether property records are shared or separate, and what is left when nothing
 * matches. The amount is a named stat with a maximum, and several tests check whether that maximum
 * caps it or may be exceeded.
 */
#include "model/player/ResourceRuntime.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using Kestrune::ResourceData;
using Kestrune::ResourceRuntime;
using Kestrune::ResourceStringData;
using Kestrune::ResourceType;
using core_test::Card;
using core_test::ItemType;

class ResourceRuntimeTest : public core_test::CoreTest {
protected:
    // Money sets every flag, a price and a graphic name, so a field that a constructor does not
    // copy shows up as its default. Money must stay the first item type: later tests shrink the
    // list to one entry or take its front.
    ResourceRuntimeTest() {
        Config().Localisation = "RU";
        auto money = ItemType("Money", ResourceType::CURRENCY, 2);
        money.PriceInGems = 1.5f;
        money.AvailableToBuy = true;
        money.Hidden = true;
        money.Usable = true;
        money.GraphicPartName = "gold";
        Config().resouceTypes.push_back(money);
        Config().cardTypes.push_back(Card(12, "Ragna"));
    }

    // The maximum of 1000 lies well above the amounts used, so a lower maximum in a result must
    // come from somewhere else.
    static ResourceData Data(std::string type, int amount, int cardTypeId = 0) {
        ResourceData d;
        d.Type = std::move(type);
        d.CardTypeID = cardTypeId;
        d.Amount.baseValue = amount;
        d.Amount.maxValue = 1000;
        return d;
    }
};

TEST_F(ResourceRuntimeTest, UnknownItemTypeGivesAResourceWithoutStats) {
    ResourceRuntime byKey("Rune stone", 5, 0, 10, false);
    ResourceStringData old;
    old.Type = "Rune stone";
    old.Count = "5";
    ResourceRuntime byString(old);
    for (ResourceRuntime* r : {&byKey, &byString}) {
        // Without a matching item type these two constructors add no Amount stat at all. Amount()
        // then reads 0 and SetAmount has nothing to change, instead of failing on the null stat.
        EXPECT_EQ(r->AmountStat(), nullptr);
        EXPECT_EQ(r->Amount(), 0);
        r->SetAmount(9);
        EXPECT_EQ(r->Amount(), 0);
        EXPECT_EQ(r->type, "");
        EXPECT_TRUE(r->namedStats.empty());
    }
}

TEST_F(ResourceRuntimeTest, TypeKeyConstructorCopiesTextsPriceAndBoundsButNotTheKind) {
    ResourceRuntime r("Money", 40, 0, 50, false);
    EXPECT_EQ(r.id, 2);
    EXPECT_EQ(r.name, "Money (RU)");
    EXPECT_EQ(r.graphicPartName, "gold");
    EXPECT_EQ(r.type, "Money");
    EXPECT_FLOAT_EQ(r.PriceInGems, 1.5f);
    EXPECT_TRUE(r.AvailableToBuy);
    // The item type is CURRENCY, hidden and usable, but this constructor leaves the kind at OLD
    // and both flags false.
    EXPECT_EQ(r.ResourceType, ResourceType::OLD);
    EXPECT_FALSE(r.Hidden);
    EXPECT_FALSE(r.Useable);
    // 70 is above the maximum of 50 given to the constructor, and the last argument, false, does
    // not let the amount exceed it.
    r.SetAmount(70);
    EXPECT_EQ(r.Amount(), 50);
    EXPECT_EQ(r.AmountStat()->name, "Amount");
}

// How a "Card" reward resolves, by what the item-type table holds under "Card".
struct CardRewardCase {
    std::optional<ResourceType> cardItemType;  // none: no "Card" entry
    int cardTypeId;
    const char* type;
    bool resolvesToCardType;
    ResourceType kind;
    int id;
};

TEST_F(ResourceRuntimeTest, CardRewardResolvesToItsCardTypeOnlyWhileTheCardItemTypeIsAbsentOrOld) {
    // Card type 12 exists and 99 does not. An item type "Card" of kind CARD wins over the card
    // type, so the third row gets the item's id 3 and no card type. With 99 and no such item, the
    // type stays empty and the id 0.
    const CardRewardCase cases[] = {
        {std::nullopt, 12, "Card", true, ResourceType::OLD, 12},
        {ResourceType::OLD, 12, "Card", true, ResourceType::OLD, 12},
        {ResourceType::CARD, 12, "Card", false, ResourceType::CARD, 3},
        {std::nullopt, 99, "", false, ResourceType::OLD, 0},
        {ResourceType::OLD, 99, "", false, ResourceType::OLD, 0},
    };
    for (const auto& c : cases) {
        // Keeps Money and drops the "Card" entry of the row before, which would otherwise decide
        // this row too.
        Config().resouceTypes.resize(1);
        if (c.cardItemType) Config().resouceTypes.push_back(ItemType("Card", *c.cardItemType, 3));
        ResourceRuntime r(Data("Card", 4, c.cardTypeId));
        SCOPED_TRACE(std::string("card type ") + std::to_string(c.cardTypeId) + " item kind " +
                     (c.cardItemType ? std::to_string(int(*c.cardItemType)) : "none"));
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(r.cardType != nullptr, c.resolvesToCardType);
        EXPECT_EQ(r.ResourceType, c.kind);
        EXPECT_EQ(r.id, c.id);
        // The amount is held even where the type could not be resolved.
        EXPECT_EQ(r.Amount(), 4);
        if (c.resolvesToCardType) {
            EXPECT_EQ(r.name, "");  // no Russian name on the card type
        }
    }
}

TEST_F(ResourceRuntimeTest, ResourceDataSharesPropertyRecordsOnlyOfTypedItems) {
    auto box = ItemType("Wooden chest", ResourceType::BOX, 7);
    box.BoxProperty->OpenTime = 3600;
    auto old = ItemType("Relic dust", ResourceType::OLD, 8);
    old.BoxProperty->OpenTime = 60;
    old.Hidden = true;
    Config().resouceTypes.push_back(box);
    Config().resouceTypes.push_back(old);

    ResourceRuntime typed(Data("Wooden chest", 1));
    // Compares pointers: a typed item shares its property record with the resource, so no copy is
    // made.
    EXPECT_EQ(typed.BoxProperties, box.BoxProperty);
    EXPECT_EQ(typed.ResourceType, ResourceType::BOX);

    ResourceRuntime untyped(Data("Relic dust", 2));
    // An item of kind OLD gives the resource a separate, empty record, so its opening time of 60
    // is not carried over. The hidden flag and id are still copied.
    EXPECT_NE(untyped.BoxProperties, old.BoxProperty);
    EXPECT_EQ(untyped.BoxProperties->OpenTime, 0);
    EXPECT_TRUE(untyped.Hidden);
    EXPECT_EQ(untyped.id, 8);

    ResourceRuntime unknown(Data("Nothing", 3));
    EXPECT_EQ(unknown.type, "");
    // Resource data brings its own amount, so an unknown type still gets an Amount stat here,
    // unlike with the type key and string constructors.
    EXPECT_EQ(unknown.Amount(), 3);
    EXPECT_FALSE(unknown.AmountStat()->mayExceed);
}

TEST_F(ResourceRuntimeTest, EnergyRecordRaisesTheMaximumAndStartsTheRecoveryTimer) {
    auto energy = ItemType("Energy", ResourceType::ENERGY, 4);
    energy.EnergyProperty = std::make_shared<Kestrune::EnergyProps>();
    energy.EnergyProperty->RecoveryMax = 50;
    Config().resouceTypes.push_back(energy);
    // The amount of 60 lies above the item type's recovery maximum of 50 but below the record's
    // 70, which shows both which maximum is used and whether it caps.
    auto d = Data("Energy", 60);
    d.EnergyProperty = std::make_shared<Kestrune::EnergyProps>();
    d.EnergyProperty->TimeLeft = 240;
    d.EnergyProperty->RecoveryMax = 70;

    // The capture has to exist before the resource, since the message is logged during
    // construction.
    engine::LogCapture log;
    ResourceRuntime r(d);
    EXPECT_TRUE(log.Contains("ENERGYA !!"));
    EXPECT_TRUE(r.AmountStat()->mayExceed);
    // The item type's 50 takes precedence over the record's 70 and over the 1000 in the amount
    // data. As the stat may exceed its maximum, the 60 stays whole.
    EXPECT_EQ(r.AmountStat()->MaxValue(), 50);
    EXPECT_EQ(r.Amount(), 60);
    ASSERT_NE(r.RecoveryTimer, nullptr);
    EXPECT_EQ(r.RecoveryTimer->ID, "Energy recovery timer");
    EXPECT_EQ(r.RecoveryTimer->TimeRemain(), 240);
    // The timer is also added to the game controller's list, and it is the same object, not a
    // copy.
    EXPECT_EQ(Kestrune::GameController::Instance().InGameTimers.back(), r.RecoveryTimer);

    // An item type without energy properties: the record's own recovery maximum.
    Config().resouceTypes.push_back(ItemType("Mana", ResourceType::CURRENCY, 5));
    d.Type = "Mana";
    ResourceRuntime mana(d);
    // The record still carries the energy properties from above; with none on the item type, its
    // 70 becomes the maximum even though Mana is a currency.
    EXPECT_EQ(mana.AmountStat()->MaxValue(), 70);
}

TEST_F(ResourceRuntimeTest, StringDataWithNonDecimalNumbersReadsZeroAndNoCardTypeInsteadOfThrowing) {
    struct Case {
        const char* type;
        const char* count;
        const char* cardTypeId;
        int amount;
        bool cardType;
    };
    // Spaces around a number are accepted, but "4x2" gives 0 and not 4, and a number too large for
    // an int gives 0 and not the largest int. A card type id of "twelve" leaves the type "Card"
    // and the count 3, only without a card type.
    const Case cases[] = {
        {"Money", " 42 ", "", 42, false},
        {"Money", "4x2", "", 0, false},
        {"Money", "99999999999", "", 0, false},
        {"Card", "3", "12", 3, true},
        {"Card", "3", "twelve", 3, false},
        {"Card", "", "", 0, false},
    };
    for (const auto& c : cases) {
        ResourceStringData d;
        d.Type = c.type;
        d.Count = c.count;
        d.CardTypeID = c.cardTypeId;
        ResourceRuntime r(d);
        SCOPED_TRACE(std::string(c.type) + " count '" + c.count + "' card type '" + c.cardTypeId + "'");
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(r.Amount(), c.amount);
        EXPECT_EQ(r.cardType != nullptr, c.cardType);
        // The id comes from whatever was found: 12 from the card type, 2 from Money, and 0 for a
        // card that matched nothing.
        EXPECT_EQ(r.id, c.cardType ? 12 : (std::string(c.type) == "Money" ? 2 : 0));
    }
}

TEST_F(ResourceRuntimeTest, StringCardIgnoresACardItemType) {
    Config().resouceTypes.push_back(ItemType("Card", ResourceType::CARD, 3));
    ResourceStringData d;
    d.Type = "Card";
    d.Count = "1";
    d.CardTypeID = "12";
    ResourceRuntime r(d);
    // With resource data the same item type would win and give id 3; string data goes straight to
    // the card type.
    EXPECT_EQ(r.id, 12);
    EXPECT_NE(r.cardType, nullptr);
}

TEST_F(ResourceRuntimeTest, StashCardHoldsItsAmountThenCostPriceAndGiveLevel) {
    // The experience cost is set on the card type, not on the stash card, so the ExpCost stat can
    // only come from the looked-up type.
    Config().cardTypes.front()->ExpCost = 120;
    StashCard card;
    card.TypeID = 12;
    card.Amount.baseValue = 2;
    card.Amount.maxValue = 10;
    card.Price = 300;
    card.GiveLevel = 5;
    ResourceRuntime r(card);
    EXPECT_EQ(r.type, "Card");
    EXPECT_EQ(r.cardType, Config().cardTypes.front());
    EXPECT_EQ(r.graphicPartName, "card_12");
    std::vector<std::string> names;
    for (const auto& [name, stat] : r.namedStats) names.push_back(name + "#" + std::to_string(stat->statId));
    // The stat ids follow the order in which the stats are added, and walking namedStats gives
    // that same order, not an alphabetical one.
    EXPECT_EQ(names, (std::vector<std::string>{"Amount#0", "ExpCost#1", "Price#2", "GiveLevel#3"}));
    EXPECT_EQ(r.Amount(), 2);
    EXPECT_EQ((*r.namedStats.Find("ExpCost"))->EffectiveValue(), 120);
    EXPECT_EQ((*r.namedStats.Find("Price"))->EffectiveValue(), 300);
    // The card's level of 5 reads back as 3, so this stat does not simply repeat the card's value.
    EXPECT_EQ((*r.namedStats.Find("GiveLevel"))->EffectiveValue(), 3);
}

TEST_F(ResourceRuntimeTest, ItemTypeConstructorGivesZeroAmountUpToTheRecoveryMaximum) {
    auto energy = ItemType("Energy", ResourceType::ENERGY, 4);
    energy.EnergyProperty = std::make_shared<Kestrune::EnergyProps>();
    energy.EnergyProperty->RecoveryMax = 50;
    energy.DustProperties = std::make_shared<Kestrune::DustProps>();
    energy.Usable = true;
    ResourceRuntime r(energy);
    EXPECT_EQ(r.Amount(), 0);
    EXPECT_EQ(r.AmountStat()->MaxValue(), 50);
    EXPECT_TRUE(r.AmountStat()->mayExceed);
    // The item type's id of 4 is not taken over, though its name, kind and usable flag are.
    EXPECT_EQ(r.id, 0);
    EXPECT_EQ(r.name, "Energy (RU)");
    EXPECT_TRUE(r.Useable);
    EXPECT_EQ(r.ResourceType, ResourceType::ENERGY);
    // The property records are shared with the item type, so these compare pointers and not
    // contents.
    EXPECT_EQ(r.EnergyProperties, energy.EnergyProperty);
    EXPECT_EQ(r.DustProperties, energy.DustProperties);
    EXPECT_EQ(r.BoxProperties, energy.BoxProperty);

    ResourceRuntime money(Config().resouceTypes.front());
    // Money has no energy properties and so no recovery maximum, which leaves the amount bounded
    // only by the int range.
    EXPECT_EQ(money.AmountStat()->MaxValue(), INT_MAX);
    EXPECT_NE(money.DustProperties, nullptr);  // the item type has none: the resource keeps an empty one
}

TEST_F(ResourceRuntimeTest, CardTypeConstructorMakesACardResource) {
    ResourceRuntime r(Config().cardTypes.front(), 6);
    EXPECT_EQ(r.type, "Card");
    EXPECT_EQ(r.cardType, Config().cardTypes.front());
    EXPECT_EQ(r.Amount(), 6);
    EXPECT_EQ(r.AmountStat()->MaxValue(), INT_MAX);
}

TEST_F(ResourceRuntimeTest, AddingAStatNameTwiceKeepsTheFirstAndSaysSo) {
    ResourceRuntime r("Money", 1, 0, 10, false);
    // Holding the first stat lets the test tell by identity that the second AddStat did not put a
    // new one in its place.
    auto amount = r.AmountStat();
    engine::LogCapture log;
    r.AddStat("Amount", 5, 0, 10, false);
    EXPECT_EQ(r.AmountStat(), amount);
    EXPECT_EQ(r.Amount(), 1);
    EXPECT_TRUE(log.Contains("already there"));
}

}  // namespace
