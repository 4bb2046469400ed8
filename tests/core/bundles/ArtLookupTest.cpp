// The art getters' fallback chains, with and without content bundles loaded, and with card
// effects off. A picture or material is named by where it came from: "bundle:<bundle>/<asset>",
// a built-in resource path, "default" for a fresh default material, "-" for none.
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "tests/core/bundles/BundleTestSupport.h"

namespace bundle_test {
namespace {

using Kestrune::GraphicCollection;

// The Of overloads turn a getter's result into strings, so one vector comparison covers a whole
// set of art. A null pointer becomes "-" here and is not dereferenced.
std::string Of(const engine::SpritePtr& s) { return s ? s->path : "-"; }
std::string Of(const engine::MaterialPtr& m) {
    if (!m) return "-";
    // Both conditions must hold for "default". A material with an empty path and some other name
    // gives an empty string, which no expected row contains, so it can't pass as a default or as
    // none.
    return m->path.empty() && m->name == "Default" ? "default" : m->path;
}
std::string Of(const engine::Template& t) { return t ? t.path() : "-"; }
std::vector<std::string> Of(const Kestrune::ImageArt& a) { return {Of(a.picture), Of(a.material)}; }
std::vector<std::string> Of(const Kestrune::ModelArt& a) { return {Of(a.model), Of(a.picture), Of(a.material)}; }
// Expected rows list the four parts in this order: picture, face, front frame, back frame.
std::vector<std::string> Of(const Kestrune::CardShirtArt& a) {
    return {Of(a.picture), Of(a.face), Of(a.frontFrame), Of(a.backFrame)};
}

struct Case {
    const char* call;
    // The getter runs inside Check, not when the table is built. Getters that return a bare
    // template wrap Of in std::vector{...}, because that overload gives one string.
    std::function<std::vector<std::string>(GraphicCollection&)> get;
    std::vector<std::string> expected;
};

class ArtLookupTest : public BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        // Card type 101 gives GetCardShirt a fraction to resolve. The tests use 7 as an id that
        // this fixture does not add.
        auto asgard = std::make_shared<Kestrune::CardType>();
        asgard->CardTypeId = 101;
        asgard->Fraction = "Asgard";
        Config().cardTypes.push_back(asgard);
        // These two built-in sprites let GetCardImageUI find a picture under the card's own name.
        // They stay registered when bundles are loaded too, so the "-" expected for "plain" in
        // that test is a choice of the lookup and not a missing resource.
        engine::Resources::RegisterSprite("_graph/Cards/plain", engine::Sprite{});
        engine::Resources::RegisterSprite("_graph/Cards/Sk\u00f6ll", engine::Sprite{});
    }

    void LoadSampleBundles() {
        // The bundles are incomplete on purpose, so that each gap leads to a fallback: card_1 has
        // no "_simple" material, card_3 has no material and asgard has no back frame. Two shirt
        // bundles differ only in the case of their names and both hold label_asgard, so the path
        // in the result tells which one was used.
        const std::vector<TestBundle> bundles = {
            MakeBundle("basepack/icons", {Sprite("gold"), Material("gold"), Sprite("vyr"), Sprite("\u00c6gir")}),
            MakeBundle("basepack/items", {Sprite("chest_wood")}),
            MakeBundle("cardsgraphic/cards/_base", {Material("_base")}),
            MakeBundle("cardsgraphic/cards/card_1", {Sprite("card_1"), Material("card_1")}),
            MakeBundle("cardsgraphic/cards/card_2", {Sprite("card_2"), Material("card_2"), Material("card_2_simple")}),
            MakeBundle("cardsgraphic/cards/card_3", {Sprite("card_3")}),
            MakeBundle("cardsgraphic/shirts/asgard",
                       {Sprite("asgard"), Material("asgard"), Material("asgard_FrameFront"), Sprite("label_asgard")}),
            MakeBundle("cardsgraphic/shirts/Asgard", {Sprite("label_asgard")}),
            MakeBundle("backgrounds/_base", {Sprite("503")}),
            MakeBundle("offers/summer_pack", {Sprite("Summer_Pack"), Material("Summer_Pack")}),
            MakeBundle("offers/_base", {Sprite("default")}),
            MakeBundle("trip/maps/winterworld", {Model("Winter_1")}),
            MakeBundle("bosses/_base", {Model("bossprefab")}),
            MakeBundle("bosses/loki", {Model("loki"), Model("loki_solo")}),
            MakeBundle("basepack/bossimages", {Sprite("egill")}),
            MakeBundle("arena_icons/_base", {Sprite("arena_red")}),
        };
        for (const auto& b : bundles) LoadInMemory(b);
    }

    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row, and the
    // trace names the call it belongs to.
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.call);
            EXPECT_EQ(c.get(Graphics()), c.expected);
        }
    }
};

TEST_F(ArtLookupTest, WithoutBundlesEveryGetterFallsBackToTheBuiltInArt) {
    // The capture must exist before the getters run, because the lines checked after the table are
    // logged by those calls.
    engine::LogCapture log;
    // With nothing loaded, the fallback depends on the getter: a built-in picture, a default
    // material or nothing at all. GetCardImageUI still finds "plain" by name, while
    // GetCardImage("card_1") ends at the shared Vyr picture.
    Check({
        {"GetIconUI(\"\")", [](auto& g) { return Of(g.GetIconUI("")); }, {"_graph/Cards/Icons/vyr_icon", "-"}},
        {"GetCardImage(x, false)",
         [](auto& g) { return Of(g.GetCardImage("card_1", false)); },
         {"_graph/Cards/Vyr", "default"}},
        {"GetCardImage(x, true)",
         [](auto& g) { return Of(g.GetCardImage("card_1", true)); },
         {"_graph/Cards/Vyr", "default"}},
        {"GetCardImageUI(x)", [](auto& g) { return Of(g.GetCardImageUI("plain")); }, {"_graph/Cards/plain", "-"}},
        {"GetCardImageUI(accented)",
         [](auto& g) { return Of(g.GetCardImageUI("Sk\u00f6ll")); },
         {"_graph/Cards/Sk\u00f6ll", "-"}},
        {"GetCardShirt",
         [](auto& g) { return Of(g.GetCardShirt(101)); },
         {"_graph/Card3D/neutral", "_graph/Card3D/neutral", "_graph/Card3D/neutral_FrameFront",
          "_graph/Card3D/neutral_FrameBack"}},
        {"GetFractionIcon",
         [](auto& g) { return Of(g.GetFractionIcon("Asgard")); },
         {"_graph/Cards/Icons/vyr_icon", "-"}},
        {"GetComboIcon", [](auto& g) { return Of(g.GetComboIcon("combo_1")); }, {"_graph/Cards/Icons/vyr_icon", "-"}},
        {"GetAchievementIcon",
         [](auto& g) { return Of(g.GetAchievementIcon("ach_1")); },
         {"_graph/Cards/Icons/vyr_icon", "-"}},
        {"GetBadgeIcon", [](auto& g) { return Of(g.GetBadgeIcon("badge_1")); }, {"GUI/Guild/Create", "-"}},
        {"GetArenaImageUI", [](auto& g) { return Of(g.GetArenaImageUI("")); }, {"-", "-"}},
        {"GetOfferImageUI", [](auto& g) { return Of(g.GetOfferImageUI("Summer_Pack")); }, {"GUI/shopDefault", "-"}},
        {"GetBackGroundImage", [](auto& g) { return Of(g.GetBackGroundImage("17")); }, {"_graph/Backs/503", "default"}},
        {"GetBackTerrain", [](auto& g) { return std::vector{Of(g.GetBackTerrain("17"))}; }, {"-"}},
        {"GetBossFull",
         [](auto& g) { return Of(g.GetBossFull("loki")); },
         {"_graph/Bosses/bossprefab", "_graph/Bosses/egill", "default"}},
        {"GetBossSoloModel",
         [](auto& g) { return std::vector{Of(g.GetBossSoloModel("loki"))}; },
         {"_graph/Bosses/bossprefab"}},
        {"GetWorldIcon", [](auto& g) { return Of(g.GetWorldIcon("w1")); }, {"_graphic/Worlds/portal", "default"}},
        {"GetWorldMapPrefab",
         [](auto& g) { return std::vector{Of(g.GetWorldMapPrefab("w1"))}; },
         {"_graphic/WorldsPrefabs/portal"}},
        {"GetTripHeroPrefab", [](auto& g) { return std::vector{Of(g.GetTripHeroPrefab("h"))}; }, {"-"}},
        {"GetTripBoxPrefab", [](auto& g) { return std::vector{Of(g.GetTripBoxPrefab("b"))}; }, {"-"}},
        {"GetTripMapPrefab", [](auto& g) { return std::vector{Of(g.GetTripMapPrefab("r", "m"))}; }, {"-"}},
    });
    // The two messages differ in the space after the exclamation mark, so each text must be
    // matched exactly.
    EXPECT_TRUE(log.Contains("Failed to load AssetBundle!vyr"));
    EXPECT_TRUE(log.Contains("Failed to load AssetBundle! worlds/w1"));
    // Comparing with 101 works only while no bundles are loaded, when 101 is neutral as well. With
    // the sample bundles it takes the asgard art.
    EXPECT_EQ(Of(Graphics().GetCardShirt(7)), Of(Graphics().GetCardShirt(101))) << "an unknown card type is neutral";
    // This compares the pointers, since Of would give "default" for both. Callers get separate
    // objects, so a change to one does not show in the other.
    EXPECT_NE(Graphics().GetCardImage("x", false).material, Graphics().GetCardImage("x", false).material)
        << "a default material is made at each call";
}

TEST_F(ArtLookupTest, WithBundlesEachGetterTakesTheNamedBundleThenItsFallbacks) {
    LoadSampleBundles();
    // Fallbacks work part by part: shirt 101 takes three parts from its bundle and only the back
    // frame from the built-in art. An empty icon name leads to "vyr" in the icons bundle, and a
    // blank arena name to the base bundle. Card_9 has no bundle, and the loaded card base holds
    // only a material, so it ends at the built-in picture with a default material. The trip map
    // asks for desert/Desert_1 and gets the one map loaded, winterworld/Winter_1.
    Check({
        {"GetIconUI icons",
         [](auto& g) { return Of(g.GetIconUI("gold")); },
         {"bundle:basepack/icons/gold", "bundle:basepack/icons/gold"}},
        {"GetIconUI items only",
         [](auto& g) { return Of(g.GetIconUI("chest_wood")); },
         {"bundle:basepack/items/chest_wood", "-"}},
        {"GetIconUI unknown", [](auto& g) { return Of(g.GetIconUI("nothing")); }, {"_graph/Cards/Icons/vyr_icon", "-"}},
        {"GetIconUI empty", [](auto& g) { return Of(g.GetIconUI("")); }, {"bundle:basepack/icons/vyr", "-"}},
        {"GetIconUI accented",
         [](auto& g) { return Of(g.GetIconUI("\u00c6gir")); },
         {"bundle:basepack/icons/\u00c6gir", "-"}},
        {"GetCardImage parallax",
         [](auto& g) { return Of(g.GetCardImage("card_1", false)); },
         {"bundle:cardsgraphic/cards/card_1/card_1", "bundle:cardsgraphic/cards/card_1/card_1"}},
        {"GetCardImage simple",
         [](auto& g) { return Of(g.GetCardImage("card_2", true)); },
         {"bundle:cardsgraphic/cards/card_2/card_2", "bundle:cardsgraphic/cards/card_2/card_2_simple"}},
        {"GetCardImage no simple",
         [](auto& g) { return Of(g.GetCardImage("card_1", true)); },
         {"bundle:cardsgraphic/cards/card_1/card_1", "bundle:cardsgraphic/cards/card_1/card_1"}},
        {"GetCardImage no material",
         [](auto& g) { return Of(g.GetCardImage("card_3", true)); },
         {"bundle:cardsgraphic/cards/card_3/card_3", "-"}},
        {"GetCardImage base bundle",
         [](auto& g) { return Of(g.GetCardImage("card_9", false)); },
         {"_graph/Cards/Vyr", "default"}},
        {"GetCardImageUI base bundle", [](auto& g) { return Of(g.GetCardImageUI("plain")); }, {"-", "-"}},
        {"GetCardShirt",
         [](auto& g) { return Of(g.GetCardShirt(101)); },
         {"bundle:cardsgraphic/shirts/asgard/asgard", "bundle:cardsgraphic/shirts/asgard/asgard",
          "bundle:cardsgraphic/shirts/asgard/asgard_FrameFront", "_graph/Card3D/neutral_FrameBack"}},
        {"GetFractionIcon",
         [](auto& g) { return Of(g.GetFractionIcon("Asgard")); },
         {"bundle:cardsgraphic/shirts/Asgard/label_asgard", "-"}},
        {"GetBackGroundImage",
         [](auto& g) { return Of(g.GetBackGroundImage("")); },
         {"bundle:backgrounds/_base/503", "default"}},
        {"GetArenaImageUI",
         [](auto& g) { return Of(g.GetArenaImageUI("   ")); },
         {"bundle:arena_icons/_base/arena_red", "-"}},
        {"GetOfferImageUI",
         [](auto& g) { return Of(g.GetOfferImageUI("Summer_Pack")); },
         {"bundle:offers/summer_pack/Summer_Pack", "bundle:offers/summer_pack/Summer_Pack"}},
        {"GetOfferImageUI base",
         [](auto& g) { return Of(g.GetOfferImageUI("Winter")); },
         {"bundle:offers/_base/default", "-"}},
        {"GetBossFull",
         [](auto& g) { return Of(g.GetBossFull("loki")); },
         {"bundle:bosses/loki/loki", "bundle:basepack/bossimages/egill", "default"}},
        {"GetBossSoloModel",
         [](auto& g) { return std::vector{Of(g.GetBossSoloModel("loki"))}; },
         {"bundle:bosses/loki/loki_solo"}},
        {"GetBossSoloModel base",
         [](auto& g) { return std::vector{Of(g.GetBossSoloModel("thor"))}; },
         {"bundle:bosses/_base/bossprefab"}},
        {"GetTripMapPrefab",
         [](auto& g) { return std::vector{Of(g.GetTripMapPrefab("desert", "Desert_1"))}; },
         {"bundle:trip/maps/winterworld/Winter_1"}},
    });
    // MakeBundle's materials are written with the shader Sprites/Default, so the check compares
    // with the collection's own LitShader and not with the text in the file.
    EXPECT_EQ(Graphics().GetCardShirt(101).face->shaderName, Graphics().LitShader) << "card backs take the lit shader";
}

TEST_F(ArtLookupTest, CardEffectsOffHoldsBackEffectMaterials) {
    LoadSampleBundles();
    // The setting changes after the bundles are loaded and the rows still follow it, so it acts at
    // lookup and needs no reload.
    Config().SetCardEffects(false);
    // What replaces a withheld material differs: the icon and the offer get none, the parallax
    // card gets a default one. The "_simple" card material and the shirt face are still handed out
    // with effects off.
    Check({
        {"GetIconUI", [](auto& g) { return Of(g.GetIconUI("gold")); }, {"bundle:basepack/icons/gold", "-"}},
        {"GetCardImage parallax",
         [](auto& g) { return Of(g.GetCardImage("card_1", false)); },
         {"bundle:cardsgraphic/cards/card_1/card_1", "default"}},
        {"GetCardImage simple",
         [](auto& g) { return Of(g.GetCardImage("card_2", true)); },
         {"bundle:cardsgraphic/cards/card_2/card_2", "bundle:cardsgraphic/cards/card_2/card_2_simple"}},
        {"GetOfferImageUI",
         [](auto& g) { return Of(g.GetOfferImageUI("Summer_Pack")); },
         {"bundle:offers/summer_pack/Summer_Pack", "-"}},
        {"GetCardShirt",
         [](auto& g) { return std::vector{Of(g.GetCardShirt(101).face)}; },
         {"bundle:cardsgraphic/shirts/asgard/asgard"}},
    });
}

}  // namespace
}  // namespace bundle_test
