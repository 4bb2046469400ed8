// The full content load: manifest from the first host that answers, the cache pass, the size
// queries and the question, the downloads one at a time with their counters, and the alerts.
#include <set>

#include "core/controller/CoroutineExtension.h"
#include "core/popups/PopupLoading.h"
#include "engine/log/Log.h"
#include "tests/core/bundles/BundleTestSupport.h"

namespace bundle_test {
namespace {

using engine::testing::RecordedRequest;
using engine::testing::TestResponse;
using Kestrune::AssetBundle;

// 1,048,576 bytes, held in 64 bits so that sizes above 4 GiB can be built from it without
// wrapping.
constexpr uint64_t kMiB = 1u << 20;

class FullLoadTest : public BundleTest {};

TEST_F(FullLoadTest, AllCachedLoadsTenAtATimeWithoutSizeQueryOrQuestion) {
    std::vector<TestBundle> bundles;
    // Twelve bundles, card_101 to card_112, are two more than the ten that may load together, so
    // the limit shows in the highest count.
    for (int i = 0; i < 12; ++i) {
        std::string art = "card_" + std::to_string(101 + i);
        bundles.push_back(MakeBundle("cardsgraphic/cards/" + art, {Sprite(art), Material(art)}));
    }
    ServeManifest(bundles);
    for (const auto& b : bundles) Store(b);
    // This body is not a bundle at all. The load must choose the version by the manifest's hash,
    // and the check on CachedVersions below expects this one to be gone afterwards.
    ASSERT_TRUE(Cache().Store(bundles[0].name, OldHash(), "an older version"));

    StartLoad();
    std::set<std::string> stages;
    bool counterShown = false, questionSeen = false;
    int mostAtOnce = 0;
    // The condition also takes samples while the load runs, because the popup and the cache group
    // are gone once it has finished.
    ASSERT_TRUE(StepUntil([&] {
        // A popup whose text is still empty is passed over, so its state before the first stage is
        // not recorded as one.
        if (PopupBundlesUpdate* p = BundlesPopup(); p && !p->packsText->text.empty()) {
            stages.insert(p->packsText->text);
            counterShown |=
                p->downloadedText->gameObject()->activeSelf() || p->progressSlider->gameObject()->activeSelf();
        }
        questionSeen |= !engine::FindObjectsOfType<PopupOneButton>().empty();
        mostAtOnce = std::max(mostAtOnce, Kestrune::CoroutineExtension::GroupProcessesCount("LoadFromCache"));
        return doneCalls > 0;
    }));
    // Extra time after completion, in which a second callback or a popup that failed to close
    // would show up.
    app.Advance(2);

    EXPECT_EQ(doneCalls, 1);
    const auto requests = server.Requests();
    // The count is asserted because the next lines index into the list.
    ASSERT_EQ(requests.size(), 1u) << "only the manifest goes to the host";
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, PathOf("Android"));
    EXPECT_EQ(stages, std::set<std::string>{"Loading Game Configuration..."});
    EXPECT_FALSE(counterShown);
    EXPECT_FALSE(questionSeen);
    EXPECT_EQ(mostAtOnce, 10);
    EXPECT_EQ(BundlesPopup(), nullptr);
    EXPECT_EQ(Graphics().AllGraphicAssets.size(), 12u);
    EXPECT_NE(AssetBundle::FindLoaded("cardsgraphic/cards/card_112"), nullptr);
    EXPECT_EQ(Cache().CachedVersions(bundles[0].name), std::vector<Kestrune::Hash128>{bundles[0].hash});
    EXPECT_EQ(Graphics().RuntimeBundlesAddress, Host(server) + "Android/");
}

TEST_F(FullLoadTest, MissingBundlesAreSizedAskedForAndDownloadedOneAtATime) {
    // The three bundles cover the three states a manifest entry can have: cached at the current
    // hash, cached only at an older hash, and not cached.
    TestBundle cached = MakeBundle("basepack/icons", {Sprite("gold")});
    TestBundle changed = MakeBundle("basepack/items", {Sprite("chest_wood")});
    TestBundle fresh = MakeBundle("cardsgraphic/cards/card_101", {Sprite("card_101")});
    ServeManifest({cached, changed, fresh});
    Store(cached);
    ASSERT_TRUE(Cache().Store(changed.name, OldHash(), MakeBundle(changed.name, {}).bytes));
    // HEAD announces 3 MiB and 1.5 MiB although the real bodies are tiny. The question and the
    // counters are thus checked against announced sizes: 3.00 + 1.50 = 4.50 MB.
    Serve(changed, 3 * kMiB);
    Serve(fresh, kMiB + kMiB / 2);

    StartLoad();
    ASSERT_TRUE(StepUntil([] { return OpenOneButton("PopupWithMascote") != nullptr; }));
    PopupOneButton* question = OpenOneButton("PopupWithMascote");
    EXPECT_EQ(question->Title->text, "Content Download Require");
    EXPECT_EQ(question->Message->text,
              "Welcome to the World of Scandinavian Myths! Before we can start you must download some files with "
              "overall size <br>4.50MB <br>Please confirm download and wait a little bit.<br> \xF0\x9F\x98\x89");
    EXPECT_EQ(question->buttonText->text, "Download");
    EXPECT_FALSE(question->ExitButton->gameObject()->activeInHierarchy()) << "the player must not be able to refuse";
    EXPECT_EQ(CountRequests(server, "HEAD", changed.name), 1u);
    EXPECT_EQ(CountRequests(server, "HEAD", fresh.name), 1u);
    EXPECT_EQ(CountRequests(server, "HEAD"), 2u);
    // Without a name, CountRequests leaves out the manifest, so zero is right even though the
    // manifest has already been fetched by GET.
    EXPECT_EQ(CountRequests(server, "GET"), 0u) << "nothing is downloaded before the player agrees";

    // Answers are held before the click, so the first download stays under way while the popup's
    // texts are checked.
    server.HoldAnswers();
    ASSERT_TRUE(ui.Click("PopupWithMascote/Window/Button"));
    size_t mostAtOnce = 0;
    // Steps the application as StepUntil does and keeps the highest number of transfers seen, for
    // the check at the end that downloads do not overlap.
    auto watch = [&](const std::function<bool()>& done) {
        return StepUntil([&] {
            mostAtOnce = std::max(mostAtOnce, ActiveTransfers());
            return done();
        });
    };
    ASSERT_TRUE(watch([&] { return CountRequests(server, "GET") == 1; }));
    PopupBundlesUpdate* popup = BundlesPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->packsText->text, "Updating 1 package of 2");
    EXPECT_EQ(popup->downloadedText->text, "Downloaded 0.00 / 4.50 MB");
    EXPECT_TRUE(popup->progressSlider->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(popup->progressSlider->maxValue(), float(4.5 * kMiB));
    // The order of the two downloads is not assumed. The test notes which came first and derives
    // the later counter values from it.
    const bool changedFirst = CountRequests(server, "GET", changed.name) == 1;

    // The count is read before the release, so waiting for one more means the held answer has gone
    // out. No frame is stepped before answers are held again, which keeps the second download open
    // for the next checks.
    const size_t sent = server.AnswersSent();
    server.ReleaseAnswers();
    ASSERT_TRUE(server.WaitForAnswersSent(sent + 1));
    server.HoldAnswers();
    // Both conditions are awaited, as the request and the popup's text need not change in the same
    // frame.
    ASSERT_TRUE(watch(
        [&] { return CountRequests(server, "GET") == 2 && popup->packsText->text == "Updating 2 package of 2"; }));
    // The counter now shows the announced size of the finished bundle: 3.00 if the changed one
    // came first, otherwise 1.50.
    EXPECT_EQ(popup->downloadedText->text, changedFirst ? "Downloaded 3.00 / 4.50 MB" : "Downloaded 1.50 / 4.50 MB");
    EXPECT_FLOAT_EQ(popup->progressSlider->value(), float(changedFirst ? 3 * kMiB : kMiB + kMiB / 2));
    EXPECT_EQ(doneCalls, 0);

    server.ReleaseAnswers();
    ASSERT_TRUE(watch([&] { return doneCalls > 0; }));
    app.Advance(2);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(mostAtOnce, 1u) << "downloads run one at a time";
    EXPECT_EQ(BundlesPopup(), nullptr);
    // One bundle from the cache and two downloaded ones.
    EXPECT_EQ(Graphics().AllGraphicAssets.size(), 3u);
    EXPECT_EQ(Cache().CachedVersions(changed.name), std::vector<Kestrune::Hash128>{changed.hash})
        << "the older version of a changed bundle is removed";
    EXPECT_TRUE(Cache().IsVersionCached(fresh.name, fresh.hash));
    EXPECT_EQ(CountRequests(server, "GET", cached.name), 0u);
}

// Cached bundles are not synced to the disk; one a power cut left cut short must be fetched again.
TEST_F(FullLoadTest, CachedBundleCutShortIsRemovedAndDownloadedAgain) {
    TestBundle whole = MakeBundle("basepack/icons", {Sprite("gold")});
    TestBundle cut = MakeBundle("basepack/items", {Sprite("chest_wood"), Sprite("chest_iron")});
    ServeManifest({whole, cut});
    Store(whole);
    // Half of the bytes are stored under the correct hash, so the cache counts this version as
    // present and the damage shows only when the file is read.
    ASSERT_TRUE(Cache().Store(cut.name, cut.hash, cut.bytes.substr(0, cut.bytes.size() / 2)));
    // Only the damaged bundle is served, since the intact one must come from the cache.
    Serve(cut);

    StartLoad();
    ASSERT_TRUE(StepUntil([] { return OpenOneButton("PopupWithMascote") != nullptr; }));
    ASSERT_TRUE(ui.Click("PopupWithMascote/Window/Button"));
    ASSERT_TRUE(StepUntil([&] { return doneCalls > 0; }));
    app.Advance(2);

    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(CountRequests(server, "GET", cut.name), 1u);
    EXPECT_EQ(CountRequests(server, "GET", whole.name), 0u);
    EXPECT_EQ(Graphics().AllGraphicAssets.size(), 2u);
    ASSERT_NE(AssetBundle::FindLoaded(cut.name), nullptr);
    EXPECT_EQ(Cache().Read(cut.name, cut.hash), cut.bytes) << "the whole bundle replaces the damaged file";
}

TEST_F(FullLoadTest, ContentLengthAboveFourGiBIsCountedInFullAndAMissingOneAsZero) {
    TestBundle huge = MakeBundle("worlds/_base", {Sprite("portal")});
    TestBundle unsized = MakeBundle("backgrounds/_base", {Sprite("503")});
    ServeManifest({huge, unsized});
    // 5 * 1024 MiB is 5,368,709,120 bytes. Cut to 32 bits it would be 1,073,741,824 and the
    // question would show 1024.00MB.
    Serve(huge, 5 * 1024 * kMiB);
    // A failed size query must not stop the load: the bundle adds nothing to the sum, and the
    // question still appears with exactly 5120.00MB.
    server.On(PathOf(unsized.name), TestResponse::Json("", 404));

    StartLoad();
    ASSERT_TRUE(StepUntil([] { return OpenOneButton("PopupWithMascote") != nullptr; }));
    EXPECT_NE(OpenOneButton("PopupWithMascote")->Message->text.find(" <br>5120.00MB <br>"), std::string::npos);
}

TEST_F(FullLoadTest, FailedDownloadAlertsAndItsClosingRunsThePassAgainFromItsStart) {
    TestBundle first = MakeBundle("basepack/icons", {Sprite("gold")});
    TestBundle second = MakeBundle("basepack/items", {Sprite("chest_wood")});
    ServeManifest({first, second});
    Serve(first);
    int secondGets = 0;
    server.On(PathOf(second.name), [&secondGets, second](const RecordedRequest& r) {
        TestResponse answer;
        answer.contentType = "application/octet-stream";
        // Size queries are answered before the counter is touched, so a HEAD can't use up the one
        // failure meant for the first GET.
        if (r.method == "HEAD")
            answer.contentLength = second.bytes.size();
        else if (++secondGets == 1)
            answer = TestResponse::Json("", 500);
        else
            answer.body = second.bytes;
        return answer;
    });

    StartLoad();
    ASSERT_TRUE(StepUntil([] { return OpenOneButton("PopupWithMascote") != nullptr; }));
    ASSERT_TRUE(ui.Click("Download"));
    // Template names are told apart by case: this alert is "PopupOneButton", while the one for
    // unreachable hosts is "PopUpOneButton".
    ASSERT_TRUE(StepUntil([] { return OpenOneButton("PopupOneButton") != nullptr; }));
    PopupOneButton* alert = OpenOneButton("PopupOneButton");
    EXPECT_EQ(alert->Message->text, kNoConnection);
    EXPECT_EQ(alert->buttonText->text, "OK");
    EXPECT_NE(BundlesPopup(), nullptr) << "the progress popup stays under the alert";
    // Time passes with the alert open to show that the load does not finish by itself. It goes on
    // when the alert is closed.
    app.Advance(1);
    EXPECT_EQ(doneCalls, 0);

    ASSERT_TRUE(ui.Click("PopupOneButton/Window/Button"));
    ASSERT_TRUE(StepUntil([&] { return doneCalls > 0; }));
    app.Advance(1);
    EXPECT_EQ(doneCalls, 1);
    // One failed download and one repeat. The counts hold in either order of the two bundles: the
    // other one is either cached before the failure or fetched once after it.
    EXPECT_EQ(CountRequests(server, "GET", second.name), 2u);
    EXPECT_EQ(CountRequests(server, "GET", first.name), 1u)
        << "a bundle downloaded before the failure comes from the cache";
    EXPECT_EQ(Graphics().AllGraphicAssets.size(), 2u);
}

// When the second full load is asked for: in the frame of the first, or while the first waits
// at the download question.
class SecondLoadTest : public FullLoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SecondLoadTest, SecondFullLoadJoinsTheRunningOneAndBothCompletionsRunOnceAfterOneDownload) {
    const bool atTheQuestion = GetParam();
    TestBundle missing = MakeBundle("basepack/icons", {Sprite("gold")});
    ServeManifest({missing});
    Serve(missing);
    // Records who was called back and in what order, so a lost, doubled or swapped completion
    // changes the list.
    std::vector<std::string> calls;
    auto load = [&](std::string who) {
        // The name is captured by value because the parameter is gone when the callback runs. The
        // list is captured by reference so that both loads write to the same one.
        Graphics().LoadGameAssets([&calls, who](bool ok) {
            EXPECT_TRUE(ok);
            calls.push_back(who);
        });
    };

    load("first");
    if (!atTheQuestion) load("second");
    ASSERT_TRUE(StepUntil([] { return OpenOneButton("PopupWithMascote") != nullptr; }));
    app.Advance(1);
    if (atTheQuestion) load("second");
    app.Advance(1);
    ASSERT_TRUE(ui.Click("Download"));
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));
    // Two calls end the wait above, so a third would be noticed only in this extra time.
    app.Advance(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(server.RequestCount(), 3u) << "one manifest, one size query, one download";
    EXPECT_EQ(CountRequests(server, "GET", missing.name), 1u);
    EXPECT_EQ(BundlesPopup(), nullptr);
    EXPECT_EQ(OpenOneButton("PopupWithMascote"), nullptr);
    EXPECT_EQ(Graphics().AllGraphicAssets.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(When, SecondLoadTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "AtTheQuestion" : "InTheSameFrame"); });

TEST_F(FullLoadTest, LoadAfterBothHostsWereDownStartsAfreshWithoutTheEarlierCallers) {
    // A single host that refuses is enough to end the load at the network alert. StartLoad's
    // callback is the earlier caller that must stay silent.
    Config().AssetBundleRemotes = {kRefusingHost};
    StartLoad();
    ASSERT_TRUE(StepUntil([] { return OpenOneButton("PopUpOneButton") != nullptr; }));
    app.Advance(1);

    TestBundle cached = MakeBundle("basepack/icons", {Sprite("gold")});
    ServeManifest({cached});
    // With its one bundle cached, the second load needs no question and can finish without a
    // click.
    Store(cached);
    // The working host is set only after the failure, so the new load must read the list again and
    // not reuse the earlier one.
    Config().AssetBundleRemotes = {Host(server)};
    // The second load counts separately from doneCalls, so the two callers can be told apart.
    int later = 0;
    Graphics().LoadGameAssets([&later](bool) { ++later; });
    ASSERT_TRUE(StepUntil([&] { return later > 0; }));
    app.Advance(2);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(doneCalls, 0) << "a load that ended at the network alert never calls back";
    // This covers the popup of the failed load as well, since BundlesPopup finds any that is still
    // open.
    EXPECT_EQ(BundlesPopup(), nullptr);
}

// How the first host can fail to give a manifest.
struct HostFailure {
    // Also becomes the test's name, with spaces turned into underscores.
    const char* what;
    bool refused;  // else otherHost answers `answer`
    TestResponse answer;
};

class FirstHostDownTest : public FullLoadTest, public ::testing::WithParamInterface<HostFailure> {};

TEST_P(FirstHostDownTest, LoadGoesOnFromTheSecondHost) {
    const HostFailure& failure = GetParam();
    // A refused connection needs a port without a listener, so that case uses the fixed address.
    // The others go to otherHost, which accepts the request and then fails in its own way.
    const std::string first = failure.refused ? kRefusingHost : Host(otherHost);
    if (!failure.refused) otherHost.On(PathOf("Android"), failure.answer);
    Config().AssetBundleRemotes = {first, Host(server)};
    TestBundle missing = MakeBundle("basepack/icons", {Sprite("gold")});
    ServeManifest({missing});
    Serve(missing);
    engine::LogCapture log;

    StartLoad();
    ASSERT_TRUE(StepUntil([] { return OpenOneButton("PopupWithMascote") != nullptr; }));
    ASSERT_TRUE(ui.Click("Download"));
    ASSERT_TRUE(StepUntil([&] { return doneCalls > 0; }));

    EXPECT_EQ(Graphics().RuntimeBundlesAddress, Host(server) + "Android/");
    EXPECT_TRUE(log.Contains("Manifest address to trying " + first + "Android/Android"));
    EXPECT_TRUE(log.Contains("Manifest loaded! Asset bundles address saved as - " + Host(server) + "Android/Android"));
    EXPECT_EQ(CountRequests(server, "HEAD", missing.name), 1u);
    EXPECT_EQ(CountRequests(server, "GET", missing.name), 1u);
    // Manifest requests are left out of these counts. Zero means that no bundle was asked of the
    // failed host, even where it did answer for the manifest.
    EXPECT_EQ(CountRequests(otherHost, "HEAD") + CountRequests(otherHost, "GET"), 0u);
    EXPECT_NE(AssetBundle::FindLoaded(missing.name), nullptr);
}

// The cases fail at different stages: no connection, a connection without an answer, an error
// status, and an answer whose body is not a bundle.
INSTANTIATE_TEST_SUITE_P(Failures, FirstHostDownTest,
                         ::testing::Values(HostFailure{"refused", true, {}},
                                           HostFailure{"dropped", false, TestResponse::Dropped()},
                                           HostFailure{"not found", false, TestResponse::Json("", 404)},
                                           HostFailure{"no bundle", false, TestResponse::Json("<html></html>")}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // Test names may hold only letters, digits and underscores, so "not
                             // found" becomes "not_found".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(FullLoadTest, BothHostsDownShowTheNetworkAlertWhoseReconnectReloadsLoading) {
    otherHost.On(PathOf("Android"), TestResponse::Dropped());
    Config().AssetBundleRemotes = {kRefusingHost, Host(otherHost)};
    // A loading popup is opened first, so the test can check that the network alert closes it and
    // does not leave it above the message.
    Kestrune::GameController::Instance().scene()->OpenPopup<PopupLoading>("PopupLoading");
    ASSERT_TRUE(app.RunUntil([] { return engine::FindObjectOfType<PopupLoading>() != nullptr; }));

    StartLoad();
    ASSERT_TRUE(StepUntil([] { return OpenOneButton("PopUpOneButton") != nullptr; }));
    PopupOneButton* alert = OpenOneButton("PopUpOneButton");
    EXPECT_EQ(alert->Message->text, kNoConnection);
    EXPECT_EQ(alert->buttonText->text, "Reconnect");
    // With a second listener, one click would run the reconnect twice.
    EXPECT_EQ(alert->button->onClickEvent.RuntimeListenerCount(), 1u);
    EXPECT_TRUE(engine::FindObjectOfType<PopupLoading>()->IsClosed());
    EXPECT_NE(BundlesPopup(), nullptr);
    app.Advance(3);
    EXPECT_EQ(doneCalls, 0);
    EXPECT_EQ(ui.VisibleButtons(alert->gameObject()), std::vector<std::string>{"Reconnect"}) << "no other way on";

    ASSERT_TRUE(ui.Click("Reconnect"));
    ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("Loading"); }));
    EXPECT_EQ(doneCalls, 0);
    EXPECT_EQ(CountRequests(otherHost, "GET"), 0u);
    // The refusing host can't record requests, so the single attempt is checked on the other one,
    // and again after the scene has changed.
    EXPECT_EQ(otherHost.RequestCount(), 1u) << "one manifest request per host";
}

TEST_F(FullLoadTest, ManifestNamesThatCouldLeaveTheirFolderAreSkippedAndLogged) {
    TestBundle good = MakeBundle("basepack/icons", {Sprite("gold")});
    const std::string hash = good.hash.ToString();
    // Six entries pair a valid hash with a bad name and one pairs a bad hash with a good name,
    // which makes the seven skipped. The good entry comes last to show that reading goes on after
    // each bad one.
    ServeManifest(server, {hash + " ../../escape", hash + " /etc/bundle", hash + " basepack//icons2",
                           hash + " basepack\\icons3", hash + " basepack/./icons4", hash + " basepack/icons@x",
                           "not-a-hash basepack/items", ManifestLine(good)});
    // The good bundle is cached, so the manifest is the one request this load should make.
    Store(good);
    engine::LogCapture log;

    StartLoad();
    ASSERT_TRUE(StepUntil([&] { return doneCalls > 0; }));

    ASSERT_NE(Graphics().Manifest, nullptr);
    EXPECT_EQ(Graphics().Manifest->GetAllAssetBundles(), std::vector<std::string>{"basepack/icons"});
    // Only lines with this text are counted, so other messages logged during the load do not
    // disturb the number.
    const auto skipped = std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
        return line.find("skipped the entry") != std::string::npos;
    });
    EXPECT_EQ(skipped, 7);
    EXPECT_EQ(server.RequestCount(), 1u) << "a refused name is never asked for";
    EXPECT_FALSE(std::filesystem::exists(app.dataDir().parent_path() / "escape"));
}

}  // namespace
}  // namespace bundle_test
