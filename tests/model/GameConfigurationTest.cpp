/*
 * Checks the client's configuration object: what it takes from the client settings when it is
 * made, what it reads live, and what it writes to the stored preferences. Bundle remotes are
 * worked out at construction, while the server address follows later changes to the settings and
 * the tester flag. Sound levels, effect switches and an accepted chat channel go through
 * Preferences, and the tests confirm the writes by opening the preference file a second time. The
 * remaining tests cover language codes and the two shop lists, one merged by purchase id and the
 * other rebuilt whole.
 */
#include "model/config/GameConfiguration.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "model/config/Preferences.h"
#include "model/shop/RuntimeOfferLot.h"
#include "model/shop/RuntimeShopLot.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using Kestrune::GameConfiguration;
using Kestrune::Preferences;

class GameConfigurationTest : public core_test::CoreTest {
protected:
    // What another process would read from the preference file.
    engine::Prefs StoredPrefs() { return engine::Prefs(app.dataDir() / "prefs.sqlite"); }

    // Both names carry the offer id, so a test can tell from the text which lot and which language
    // was used: offer 8 is "Angebot 8" in German.
    static ShopLotData Lot(std::string purchaseId, int offerId) {
        ShopLotData lot;
        lot.PurchaseID = std::move(purchaseId);
        lot.OfferID = offerId;
        lot.Name = {{"EN", "Offer " + std::to_string(offerId)}, {"DE", "Angebot " + std::to_string(offerId)}};
        return lot;
    }
};

TEST_F(GameConfigurationTest, DefaultsAndSettingsFromTheClientSettings) {
    auto& settings = Kestrune::ClientSettings::Current();
    // One host ends in a slash and the other does not; both must give a remote with a single slash
    // before the folder. The settings are filled before Config() is called because the remotes are
    // computed when the object is made.
    settings.bundleHosts = {"http://cdn-a.example/", "http://cdn-b.example"};
    settings.chatHost = "chat.example";
    auto& c = Config();
    EXPECT_EQ(c.AssetBundleRemotes, (std::vector<std::string>{"http://cdn-a.example/vyr_bundles/2020_bfx/",
                                                              "http://cdn-b.example/vyr_bundles/2020_bfx/"}));
    EXPECT_EQ(c.ChatServerIP, "chat.example");
    EXPECT_EQ(c.ChatServerPort, 45001);
    EXPECT_EQ(c.DefaultChatChanel, "EN");
    EXPECT_EQ(c.defaultServer, "/Skarvel/");
    EXPECT_EQ(c.Localisation, "EN");
    EXPECT_EQ(c.LoginOfferLevel, 10);
    EXPECT_EQ(c.maxSizeOfArmy, 5);
    EXPECT_EQ(c.maxSizeOfSquad, 4);
    EXPECT_EQ(c.ChangeNamePrice + c.ImprovementCardCostModifier, 0);
    EXPECT_EQ(c.ExpToLevelDictionary, nullptr);
    EXPECT_EQ(c.gameAdsId, "");
    // The Platform text and the device's platform are separate values: here the device reports
    // Android while the text does not say so.
    EXPECT_NE(c.Platform, "Android");
    EXPECT_EQ(c.Device().Platform(), Kestrune::DevicePlatform::Android);
    EXPECT_FALSE(c.Device().IsEditor());
    EXPECT_EQ(c.LinkToFacebookPage, settings.facebookPageLink);
    EXPECT_TRUE(c.cardTypes.empty() && c.resouceTypes.empty() && c.combos.empty() && c.promoOffers.empty());
    // Colour parts are given on the 0 to 255 scale and divided by 255.0f; an integer divisor would
    // turn 74 / 255 into 0.
    EXPECT_EQ(c.CommonColor, (engine::Color{74 / 255.0f, 82 / 255.0f, 106 / 255.0f, 1}));
    EXPECT_EQ(c.RareColor, (engine::Color{39 / 255.0f, 5 / 255.0f, 1, 1}));
    EXPECT_EQ(c.EpicColor, (engine::Color{106 / 255.0f, 0, 199 / 255.0f, 1}));
    // Compares addresses: Config() is the player's own configuration, so a change made through one
    // is seen through the other.
    EXPECT_EQ(&c, &ThePlayer().config());
}

TEST_F(GameConfigurationTest, WithoutBundleHostsTheGameServerServesTheBundlesTwice) {
    struct Case {
        std::vector<std::string> hosts;
        const char* server;
        std::vector<std::string> expected;
        const char* logged;
    };
    const std::string folder = "/vyr_bundles/2020_bfx/";
    // Without hosts the game server is entered twice, with its trailing slash dropped since the
    // folder starts with one. A single configured host is entered once and the server is then
    // ignored. With neither, the list stays empty.
    const Case cases[] = {
        {{}, "http://127.0.0.1:5000", {"http://127.0.0.1:5000" + folder, "http://127.0.0.1:5000" + folder},
         "no bundle host is set"},
        {{}, "http://game.example/", {"http://game.example" + folder, "http://game.example" + folder},
         "no bundle host is set"},
        {{"http://cdn.example"}, "http://game.example", {"http://cdn.example" + folder}, nullptr},
        {{}, "", {}, "no bundle host and no game server"},
    };
    auto& settings = Kestrune::ClientSettings::Current();
    for (const auto& c : cases) {
        settings.bundleHosts = c.hosts;
        settings.server = c.server;
        // A fresh capture and a fresh object for each row: the remotes are built in the
        // constructor, and a message from an earlier row must not satisfy a later one.
        engine::LogCapture log;
        const GameConfiguration made;
        EXPECT_EQ(made.AssetBundleRemotes, c.expected) << c.server;
        // Both messages contain "bundle host", so this one check also proves that the row with a
        // host logs neither.
        EXPECT_EQ(log.Contains("bundle host"), c.logged != nullptr) << c.server;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.server;
        }
    }
}

TEST_F(GameConfigurationTest, SoundLevelsReadTheirDefaultUntilSetAndAreSavedAtOnce) {
    auto& c = Config();
    EXPECT_FLOAT_EQ(c.MusicSoundLevel(), 0.8f);
    EXPECT_FLOAT_EQ(c.EffectsSoundsLevel(), 0.8f);
    // Zero is a real level and not a sign of "unset": it must read back as 0 and not as the 0.8
    // default.
    c.SetMusicSoundLevel(0);
    c.SetEffectsSoundsLevel(0.25f);
    EXPECT_FLOAT_EQ(c.MusicSoundLevel(), 0.0f);
    EXPECT_FLOAT_EQ(c.EffectsSoundsLevel(), 0.25f);
    auto stored = StoredPrefs();
    // The fallback of -1 is outside the values written, so a key that never reached the file would
    // show up here.
    EXPECT_FLOAT_EQ(stored.GetFloat("musicLVL", -1), 0.0f);
    EXPECT_FLOAT_EQ(stored.GetFloat("soundsLVL", -1), 0.25f);
}

TEST_F(GameConfigurationTest, EffectSwitchesAreOnUntilSetAndStoredAsIntegers) {
    auto& c = Config();
    EXPECT_TRUE(c.CardEffects());
    EXPECT_TRUE(c.BattleEffects());
    c.SetCardEffects(false);
    c.SetBattleEffects(false);
    EXPECT_FALSE(c.CardEffects());
    EXPECT_FALSE(c.BattleEffects());
    EXPECT_EQ(StoredPrefs().GetInt("CardEffects", -1), 0);
    EXPECT_EQ(StoredPrefs().GetInt("BattleEffects", -1), 0);
    c.SetCardEffects(true);
    EXPECT_EQ(StoredPrefs().GetInt("CardEffects", -1), 1);
    // Another screen's write is seen at once.
    Preferences::Current().SetInt("BattleEffects", 3);
    // The stored 3 is neither 0 nor 1 and still reads as on. The switch had been set to false
    // through c, so c keeps no copy of its own.
    EXPECT_TRUE(c.BattleEffects());
}

TEST_F(GameConfigurationTest, TesterFlagSelectsThePlainHttpTestAddress) {
    struct Case {
        const char* production;
        std::optional<int> isTester;
        const char* expected;
    };
    const Case cases[] = {
        {"https://game.example", std::nullopt, "https://game.example"},
        {"https://game.example", 0, "https://game.example"},
        {"https://game.example", -2, "https://game.example"},
        {"https://game.example", 1, "http://game.example/Five"},
        {"https://game.example:8443/", 5, "http://game.example:8443/Five"},
        {"http://127.0.0.1:5000", 1, "http://127.0.0.1:5000/Five"},
    };
    for (const auto& c : cases) {
        Kestrune::ClientSettings::Current().server = c.production;
        // The preference outlives a row, so a row without a flag has to delete the key explicitly.
        if (c.isTester) Preferences::Current().SetInt("isTester", *c.isTester);
        else Preferences::Current().DeleteKey("isTester");
        EXPECT_EQ(Config().serverAddress(), c.expected) << c.production;
    }
}

TEST_F(GameConfigurationTest, ServerAddressLosesTrailingSlashesSoTheServicePathIsNotDoubled) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:5000/", "http://127.0.0.1:5000"},
        {"https://game.example//", "https://game.example"},
        {"https://game.example/base/", "https://game.example/base"},
    };
    for (const auto& [production, expected] : cases) {
        Kestrune::ClientSettings::Current().server = production;
        // defaultServer begins with a slash, so any slash left on the address would be doubled.
        // All trailing slashes go, while an inner path such as "/base" stays.
        EXPECT_EQ(Config().serverAddress() + Config().defaultServer, std::string(expected) + "/Skarvel/") << production;
    }
}

TEST_F(GameConfigurationTest, DefaultChatChannelFallsBackToTheLanguageThenEnglish) {
    auto& c = Config();
    c.ChatChannels = {"EN", "RU"};
    c.Localisation = "RU";
    // "FR" is not among the channels, so the language "RU" is taken instead. The fallback is not
    // stored, which leaves the preference free for a real choice.
    c.SetDefaultChatChannel("FR");
    EXPECT_EQ(c.DefaultChatChanel, "RU");
    EXPECT_FALSE(Preferences::Current().HasKey("DefaultChatChannel"));

    c.Localisation = "DE";
    // Neither "FR" nor the language "DE" is a channel, which leaves "EN".
    c.SetDefaultChatChannel("FR");
    EXPECT_EQ(c.DefaultChatChanel, "EN");
    EXPECT_FALSE(Preferences::Current().HasKey("DefaultChatChannel"));

    c.SetDefaultChatChannel("RU");
    EXPECT_EQ(c.DefaultChatChanel, "RU");
    EXPECT_EQ(StoredPrefs().GetString("DefaultChatChannel"), "RU");
}

TEST_F(GameConfigurationTest, LangConverterMapsSystemLanguages) {
    const std::pair<const char*, const char*> cases[] = {
        {"Russian", "RU"}, {"Ukrainian", "RU"}, {"Belarusian", "RU"}, {"French", "FR"},
        {"German", "DE"},  {"Italian", "IT"},   {"Spanish", "EN"},    {"English", "EN"}, {"", "EN"},
    };
    // Languages outside the table's mapped ones, and an empty name, end up as "EN"; Ukrainian and
    // Belarusian share "RU".
    for (const auto& [language, code] : cases) EXPECT_EQ(GameConfiguration::LangConverter(language), code) << language;
}

TEST_F(GameConfigurationTest, GemsLotWithAKnownPurchaseIdTakesThePlaceOfTheHeldOne) {
    auto& c = Config();
    c.AddGemsLot(Lot("gems.small", 1));
    c.AddGemsLot(Lot("gems.big", 2));
    const auto small = c.GemsLots[0];
    const auto big = c.GemsLots[1];
    // Lots are matched by purchase id alone: the offer id changes from 1 to 3, yet the list stays
    // at two and the order is kept.
    c.AddGemsLot(Lot("gems.small", 3));
    ASSERT_EQ(c.GemsLots.size(), 2u);
    EXPECT_NE(c.GemsLots[0], small);  // built from the later data, in the earlier one's place
    EXPECT_EQ(c.GemsLots[0]->purchaseID, "gems.small");
    EXPECT_EQ(c.GemsLots[1], big);
}

TEST_F(GameConfigurationTest, ShopOffersAreRebuiltInOrder) {
    auto& c = Config();
    c.Localisation = "DE";
    c.UpdateShopOffers({Lot("a", 1), Lot("b", 2)});
    // The second update drops "a" and "b" entirely instead of merging as AddGemsLot does, and a
    // lot with an empty purchase id is still kept.
    c.UpdateShopOffers({Lot("", 7), Lot("c", 8)});
    ASSERT_EQ(c.SpecialOfferLots.size(), 2u);
    EXPECT_EQ(c.SpecialOfferLots[0]->OfferID, 7);
    EXPECT_EQ(c.SpecialOfferLots[0]->purchaseID, "");
    EXPECT_EQ(c.SpecialOfferLots[1]->name, "Angebot 8");
}

}  // namespace
