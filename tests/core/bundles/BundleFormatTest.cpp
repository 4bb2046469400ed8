// The bundle file layout, the name check that guards every path made from a name, and the
// manifest's reading.
#include "core/bundles/BundleNames.h"
#include "engine/log/Log.h"
#include "tests/core/bundles/BundleTestSupport.h"

namespace bundle_test {
namespace {

namespace Format = Kestrune::BundleFormat;

TEST(BundleFormatTest, EncodedAssetsDecodeBackIntoSharedAssets) {
    engine::testing::TestApp app;
    // The length is given because the constructor would otherwise stop at the leading zero byte
    // and make an empty string. The line break inside shows that an asset's end is set by its
    // length, not by a newline.
    const std::string binary("\x00\x01\n\xff", 4);
    // One name serves both a sprite and a material, which is allowed because names need to be
    // unique only within a kind. The space checks that a header's name may hold more than one
    // word.
    TestBundle b = MakeBundle("basepack/icons",
                              {{AssetKind::Sprite, "gold coin", "128 96"},
                               {AssetKind::Material, "gold coin", "shader Lit\nfloat glow 0.5\ncolor tint 1 0 0 1\n"},
                               {AssetKind::Template, "chest", "Lid\nBase\n"},
                               {AssetKind::Text, "raw", binary}});
    std::string error;
    auto bundle = Kestrune::AssetBundle::Decode(b.name, b.bytes, error);
    // Decode reports failure by a null result and a text in error, so the test must stop here
    // before the bundle is used.
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"gold coin", "gold coin", "chest", "raw"}));
    auto sprite = bundle->LoadSprite("gold coin");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->path, "bundle:basepack/icons/gold coin");
    EXPECT_EQ(sprite->size, (engine::Vector2{128, 96}));
    auto material = bundle->LoadMaterial("gold coin");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shaderName, "Lit");
    EXPECT_FLOAT_EQ(material->GetFloat("glow"), 0.5f);
    EXPECT_EQ(material->GetColor("tint"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(bundle->LoadMaterial("gold coin"), material) << "the bundle's shared asset, not a copy";
    EXPECT_EQ(bundle->LoadTextAsset("raw")->text, binary);
    // "chest" exists, but as a template: a lookup must match the kind as well as the name.
    EXPECT_FALSE(bundle->LoadSprite("chest"));
    engine::GameObject* model = engine::Instantiate(bundle->LoadTemplate("chest"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name, "chest");
    // The template's body names one child per line, so "Lid" and "Base" make two.
    EXPECT_EQ(model->transform()->childCount(), 2);
}

TEST(BundleFormatTest, FilesThatBreakTheLayoutAreRefused) {
    // A minimal valid file, from which the overlong and the shortened cases below are made.
    const std::string good = Format::Encode({{AssetKind::Sprite, "a", "1 1"}});
    struct Case {
        const char* what;
        std::string file;
    };
    // The handmade headers are close to valid, so that the named fault is what gets them refused.
    // The twenty-digit length does not fit in 64 bits, so it also covers a number that would
    // overflow while being read.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"no magic", "HTML\n\n"},
        {"header without end", std::string(Format::kMagic) + "\nsprite 3 a\n"},
        {"unknown kind", std::string(Format::kMagic) + "\nmodel 3 a\n\n1 1"},
        {"negative length", std::string(Format::kMagic) + "\nsprite -3 a\n\n1 1"},
        {"length past the end", std::string(Format::kMagic) + "\nsprite 99999999999999999999 a\n\n1 1"},
        {"bytes after the last asset", good + "x"},
        {"cut short", good.substr(0, good.size() - 1)},
        {"two sprites of one name", Format::Encode({{AssetKind::Sprite, "a", "1 1"}, {AssetKind::Sprite, "a", "1 1"}})},
        {"sprite without a size", Format::Encode({{AssetKind::Sprite, "a", "wide"}})},
        {"material with an unknown line", Format::Encode({{AssetKind::Material, "a", "texture x.png\n"}})},
    };
    engine::testing::TestApp app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so a message left from an earlier case can't satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(Kestrune::AssetBundle::Decode("x", c.file, error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // The unchanged file must still decode, or the refusals above would prove nothing.
    EXPECT_TRUE(Kestrune::AssetBundle::Decode("x", good, error)) << error;
}

TEST(BundleFormatTest, OnlyNamesThatStayInTheirFolderPassTheCheck) {
    struct Case {
        // A std::string and not a C string, because one case holds a zero byte in the middle.
        std::string name;
        bool bundle;
    };
    // Spaces are judged per path segment: "a b/c d" passes, while "basepack/ icons" fails because
    // its second segment begins with one.
    const std::vector<Case> cases = {
        {"basepack/icons", true},
        {"cardsgraphic/cards/card_101", true},
        {"card_101", true},
        {"Premium money", true},
        {"v1.2-final", true},
        {"", false},
        {"..", false},
        {".", false},
        {"a/../b", false},
        {"../b", false},
        {"/etc/passwd", false},
        {"a//b", false},
        {"a/", false},
        {"a\\b", false},
        {"C:", false},
        {"a@b", false},
        {std::string("a\0b", 3), false},
        {"a\nb", false},
        {"kort\xC3\xA9", false},
        {" card_101", false},
        {"card_101 ", false},
        {" ", false},
        {"   ", false},
        {"basepack/ icons", false},
        {"basepack /icons", false},
        {"basepack/ /icons", false},
        {"a b/c d", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Kestrune::BundleNames::Printable(c.name));
        EXPECT_EQ(Kestrune::BundleNames::IsSafeBundleName(c.name), c.bundle);
    }
}

TEST(BundleFormatTest, ManifestKeepsItsOrderAndSkipsBadOrRepeatedEntries) {
    const std::string h1 = "00112233445566778899AABBCCDDEEFF", h2 = "ffeeddccbbaa99887766554433221100";
    engine::LogCapture log;
    // Six lines go in: two are kept, the blank one is passed over silently, and three are skipped
    // with a log line each (a path upwards, a short hash, a repeated name). The carriage return
    // after the first name must not become part of it.
    auto manifest = Kestrune::AssetBundleManifest::Parse(h2 + " worlds/_base\r\n" + h1 + " basepack/icons\n\n" + h1 +
                                                         " ../up\n" + "123 short/hash\n" + h1 + " worlds/_base\n");
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"worlds/_base", "basepack/icons"}));
    // The hash was given in capitals and comes back in lower case.
    EXPECT_EQ(manifest->GetAssetBundleHash("basepack/icons")->ToString(), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(manifest->GetAssetBundleHash("worlds/_base")->ToString(), h2) << "the first entry of a name holds";
    EXPECT_FALSE(manifest->Contains("Basepack/Icons"));
    EXPECT_EQ(log.Lines().size(), 3u);
}

}  // namespace
}  // namespace bundle_test
