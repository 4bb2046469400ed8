// On-demand downloads: names skipped without a request, downloads one after another without any
// popup, and the retry of the whole list after a failure.
#include "engine/log/Log.h"
#include "tests/core/bundles/BundleTestSupport.h"

namespace bundle_test {
namespace {

using engine::testing::RecordedRequest;
using engine::testing::TestResponse;
using Kestrune::AssetBundle;

// Calls UpdateBundles against a manifest and an address set by hand, so no full load has to run
// first. The manifest lists three bundles, of which one is already in memory and two still have to
// be fetched. Tests watch the callback count, the server's request log and the loaded bundles to
// see what each call really did.
class UpdateBundlesTest : public BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        // Being listed does not mean being served: each test decides what the server answers for
        // the two bundles that are not loaded.
        Graphics().Manifest = Kestrune::AssetBundleManifest::Parse(
            ManifestLine(loaded) + "\n" + ManifestLine(opponent) + "\n" + ManifestLine(boss) + "\n");
        Graphics().RuntimeBundlesAddress = Host(server) + "Android/";
        LoadInMemory(loaded);
    }

    // The callback accepts only success, so reporting a failure to the caller fails the test. It
    // captures the fixture and must not run after the test has ended.
    std::function<void(bool)> Counted() {
        return [this](bool ok) {
            ++doneCalls;
            EXPECT_TRUE(ok);
        };
    }

    // These members are built before SetUp runs, which needs their names and hashes for the
    // manifest.
    TestBundle loaded = MakeBundle("basepack/icons", {Sprite("gold")});
    TestBundle opponent = MakeBundle("cardsgraphic/cards/card_201", {Sprite("card_201")});
    TestBundle boss = MakeBundle("bosses/fenrir", {Model("fenrir")});
};

TEST_F(UpdateBundlesTest, NamesWithNothingToFetchCallBackBeforeReturningWithoutARequest) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        bool withManifest = true;
        const char* logged = nullptr;
    };
    // Cases that give only a label and names keep the defaults: a manifest is present and no log
    // line is expected. Names are matched by exact case, so "Bosses/Fenrir" is unlisted although
    // "bosses/fenrir" is in the manifest.
    const std::vector<Case> cases = {
        {"empty list", {}},
        {"all loaded", {"basepack/icons"}},
        {"not in the manifest", {"bosses/loki", "offers/summer"}},
        {"other letter case", {"BasePack/Icons", "Bosses/Fenrir"}},
        {"names that could leave their folder",
         {"../bosses/fenrir", "/bosses/fenrir", "bosses\\fenrir"},
         true,
         "UpdateBundles: skipped \"../bosses/fenrir\", not a bundle name"},
        {"before any manifest", {"bosses/fenrir"}, false, "UpdateBundles before any bundle manifest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps the manifest so that the case which clears it does not affect the cases after it.
        auto manifest = Graphics().Manifest;
        if (!c.withManifest) Graphics().Manifest = nullptr;
        engine::LogCapture log;
        doneCalls = 0;
        Graphics().UpdateBundles(c.names, Counted());
        // No frame is stepped between the call and this check, so the callback has to run inside
        // UpdateBundles.
        EXPECT_EQ(doneCalls, 1);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        Graphics().Manifest = manifest;
    }
    doneCalls = 0;
    Graphics().UpdateBundles(std::string("Bosses/Fenrir"), Counted());
    EXPECT_EQ(doneCalls, 1);
    // Lets time pass before counting, so that a request started by mistake can still show up.
    app.Advance(1);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(Graphics().AllGraphicAssets.empty());
}

TEST_F(UpdateBundlesTest, ListedBundlesDownloadOneAfterAnotherWithoutPopup) {
    Serve(opponent);
    Serve(boss);
    // The cached copy has another hash than the manifest lists, so it must not count as present
    // and the boss bundle is still downloaded.
    ASSERT_TRUE(Cache().Store(boss.name, OldHash(), "an older version"));
    // Names to skip stand before and between the two downloads, which shows that a skipped name
    // does not end the list.
    const std::vector<std::string> names = {"basepack/icons", opponent.name, "bosses/loki", boss.name};

    Graphics().UpdateBundles(names, Counted());
    size_t mostAtOnce = 0;
    bool popupSeen = false;
    ASSERT_TRUE(StepUntil([&] {
        // Sampled on each step to keep the peak. The expected value of 1 rules out parallel
        // downloads and also a run in which no transfer was seen.
        mostAtOnce = std::max(mostAtOnce, ActiveTransfers());
        popupSeen |= !engine::FindObjectsOfType<Popup>().empty();
        return doneCalls > 0;
    }));
    app.Advance(1);

    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(mostAtOnce, 1u);
    EXPECT_FALSE(popupSeen);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u) << "no size query, nothing for loaded or unlisted names";
    EXPECT_EQ(requests[0].path, PathOf(opponent.name));
    EXPECT_EQ(requests[1].path, PathOf(boss.name));
    // The bundle put in memory by SetUp is not added to this list, so index 1 is the second
    // download.
    ASSERT_EQ(Graphics().AllGraphicAssets.size(), 2u);
    EXPECT_EQ(Graphics().AllGraphicAssets[1]->name(), boss.name);
    EXPECT_TRUE(Graphics().AllGraphicAssets[1]->LoadTemplate("fenrir"));
    EXPECT_EQ(Cache().CachedVersions(boss.name).size(), 2u) << "on-demand downloads keep older versions";
}

TEST_F(UpdateBundlesTest, FailedDownloadAlertsAndClosingItTriesTheListAgain) {
    int gets = 0;
    server.On(PathOf(boss.name), [&gets, this](const RecordedRequest&) {
        // Only the first GET fails. The same handler serves the real bytes from the second one on,
        // so the retry can succeed.
        if (++gets == 1) return TestResponse::Json("", 503);
        TestResponse answer;
        answer.body = boss.bytes;
        answer.contentType = "application/octet-stream";
        return answer;
    });
    const std::vector<std::string> names = {boss.name};

    Graphics().UpdateBundles(names, Counted());
    ASSERT_TRUE(StepUntil([] { return OpenOneButton("PopupOneButton") != nullptr; }));
    EXPECT_EQ(OpenOneButton("PopupOneButton")->Message->text, kNoConnection);
    app.Advance(1);
    // While the popup is open the call is still pending: the caller hears neither success nor
    // failure.
    EXPECT_EQ(doneCalls, 0);
    EXPECT_FALSE(Cache().IsVersionCached(boss.name, boss.hash)) << "an error answer is not cached";

    ASSERT_TRUE(ui.Click("OK"));
    ASSERT_TRUE(StepUntil([&] { return doneCalls > 0; }));
    app.Advance(1);
    EXPECT_EQ(doneCalls, 1);
    // One failed GET and one after the click; the download is not repeated more often than that.
    EXPECT_EQ(gets, 2);
    EXPECT_NE(AssetBundle::FindLoaded(boss.name), nullptr);
}

}  // namespace
}  // namespace bundle_test
