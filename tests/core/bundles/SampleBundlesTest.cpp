// The sample server's bundle folder: a full load against it, and HEAD sizes that match the files.
#include "core/bundles/BundleNames.h"
#include "engine/net/Http.h"
#include "tests/core/bundles/BundleTestSupport.h"
#include "tools/sample-server/BundleEndpoints.h"
#include "tools/sample-server/SampleServer.h"

namespace bundle_test {
namespace {

// Runs the sample server for each fixture test and points the bundle configuration at its bundle
// folder. One test then drives the whole load through the popup the player sees, and the other
// talks to the same folder with plain HTTP requests. The listing test does not use this fixture:
// it builds bundles in memory from a text listing and decodes the bytes again.
class SampleBundlesTest : public BundleTest {
protected:
    void SetUp() override {
        sample = std::make_unique<Kestrune::Tools::SampleServer>(Kestrune::Tools::SampleServerOptions{});
        // A fatal failure in SetUp keeps the test body from running, so no test goes on against a
        // server that did not start.
        ASSERT_TRUE(sample->Start());
        BundleTest::SetUp();
        Config().AssetBundleRemotes = {sample->baseUrl() + kBundleFolder};
    }
};

TEST_F(SampleBundlesTest, FullLoadFromTheSampleServerLoadsEveryListedBundle) {
    StartLoad();
    ASSERT_TRUE(StepUntil([] { return OpenOneButton("PopupWithMascote") != nullptr; }));
    ASSERT_TRUE(ui.Click("Download"));
    ASSERT_TRUE(StepUntil([&] { return doneCalls > 0; }));

    ASSERT_NE(Graphics().Manifest, nullptr);
    const auto names = Graphics().Manifest->GetAllAssetBundles();
    // The lower bound keeps the later checks from passing on an empty manifest, and bundles can be
    // added without changing the number.
    EXPECT_GE(names.size(), 10u);
    EXPECT_EQ(Graphics().AllGraphicAssets.size(), names.size());
    EXPECT_EQ(Graphics().GetIconUI("gold").picture->path, "bundle:basepack/icons/gold");
    EXPECT_EQ(Graphics().GetCardShirt(0).picture->path, "bundle:cardsgraphic/shirts/_base/neutral");
    // The cache is asked for the exact hash the manifest lists, so an entry stored under another
    // version would fail here.
    for (const auto& name : names)
        EXPECT_TRUE(Cache().IsVersionCached(name, *Graphics().Manifest->GetAssetBundleHash(name)));
}

TEST_F(SampleBundlesTest, HeadAnnouncesTheSizeThatGetDelivers) {
    const std::string url = sample->baseUrl() + kBundleFolder + "Android/cardsgraphic/cards/card_101";
    auto head = engine::net::Http::Head(url);
    auto get = engine::net::Http::Get(url);
    auto missing = engine::net::Http::Get(sample->baseUrl() + kBundleFolder + "Android/no/such");
    ASSERT_TRUE(StepUntil([&] { return head->isDone() && get->isDone() && missing->isDone(); }));
    EXPECT_EQ(head->result().status, 200);
    // A large body makes the next check meaningful: a HEAD length of 0 could not match it.
    EXPECT_GT(get->result().body.size(), 100000u);
    EXPECT_EQ(head->result().contentLength, int64_t(get->result().body.size()));
    EXPECT_EQ(missing->result().status, 404);
}

TEST(SampleBundleListingTest, UnreadableLinesAreSkippedAndTheManifestListsTheRest) {
    engine::testing::TestApp app;
    auto hosted = Kestrune::Tools::BuildSampleBundles(
        "# comment\nsprite orphan 1 1\nbundle good/one\nsprite a 2 2\nwidget b\nbundle ../bad\nbundle good/two\n"
        "filler f 10\n");
    // Two bundles plus the manifest bundle "Android" make three. "sprite orphan" comes before any
    // bundle line, "widget" is not an accepted kind and "../bad" is refused as a name.
    ASSERT_EQ(hosted.size(), 3u);
    std::string error;
    auto manifestBundle = Kestrune::AssetBundle::Decode("Android", hosted.at("Android"), error);
    ASSERT_TRUE(manifestBundle) << error;
    auto manifest = manifestBundle->LoadManifest("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"good/one", "good/two"}));
    // The listed hash is the MD5 of the encoded bundle bytes, so any change to the bytes gives a
    // new version.
    EXPECT_EQ(manifest->GetAssetBundleHash("good/two")->ToString(), engine::crypto::Md5Hex(hosted.at("good/two")));
    auto two = Kestrune::AssetBundle::Decode("good/two", hosted.at("good/two"), error);
    ASSERT_TRUE(two) << error;
    EXPECT_EQ(two->LoadTextAsset("f")->text.size(), 10u);
}

}  // namespace
}  // namespace bundle_test
