// Failed transfers: the reconnect alerts, the retry of the same request, the GET alert, the
// static-data downloads, and requests dropped with their screen. The alerts are clicked the way a
// player does.
#include <gtest/gtest.h>

#include "engine/json/RecordIo.h"
#include "tests/support/PlainScene.h"

#include <algorithm>
#include <atomic>
#include <ostream>
#include <string>
#include <vector>

#include "core/controller/BaseScene.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/controller/Loader.h"
#include "core/popups/PopupLoading.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "records/ShopRecords.h"
#include "tests/core/io/IoTestSupport.h"
#include "tests/support/UiDriver.h"

// An answer of the newer kind with a field of its own.
struct TestLotsResponse : BaseResponse {
    int lotCount = 0;
};
KESTRUNE_RECORD(TestLotsResponse, (BaseResponse), (lotCount));
KESTRUNE_RECORD_IO(TestLotsResponse);

struct TestShopData : SimpleData {
    int shopID = 0;
};
KESTRUNE_RECORD(TestShopData, (SimpleData), (shopID));
KESTRUNE_RECORD_IO(TestShopData);

namespace {

using engine::testing::RecordedRequest;
using engine::testing::TestResponse;
using Kestrune::GameController;

constexpr const char* kNoConnection = "Cannot connect to server... Please try reconnect.";
constexpr const char* kServerFault = "Something went wrong... Please reconnect and try again later.";

using engine::testing::BuildPlainScene;

// A behaviour a screen would run its own request tasks on.
struct ScreenHost : engine::Behaviour {};

class ReconnectTest : public io_test::IoTest {
protected:
    void SetUp() override {
        Kestrune::RegisterCoreTemplates();
        engine::SceneManager::Register("TestScene", &BuildPlainScene);
        engine::SceneManager::Register("Loading", &BuildPlainScene);
        Kestrune::Player::Instance().isLoggedIn = true;
        GameController::Instance().LoadScene("TestScene");
        ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("TestScene") && GameController::Instance().scene(); }));
        Io();
    }

    static bool ActiveSceneIs(const std::string& name) {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active && active->name() == name;
    }
    // The alert on screen that has not been closed, once it is filled in.
    static PopupOneButton* OpenAlert() {
        for (auto* alert : engine::FindObjectsOfType<PopupOneButton>())
            if (!alert->IsClosed() && alert->buttonText && alert->buttonText->text == "Reconnect") return alert;
        return nullptr;
    }
    bool WaitForAlert() { return StepUntil([] { return OpenAlert() != nullptr; }); }

    engine::testing::UiDriver ui{app};
};

TEST_F(ReconnectTest, ConnectionFailureAlertRetriesTheSameRecordUntilTheOriginalCallbackGetsTheAnswer) {
    int calls = 0;
    server.On("/Skarvel//api/ShowSingleShop", [&calls](const RecordedRequest&) {
        return ++calls < 3 ? TestResponse::Dropped() : TestResponse::Json(R"({"Success":"true","lotCount":4})");
    });
    // A screen that waits with a loading popup, which the retried answer closes.
    GameController::Instance().scene()->OpenPopup<PopupLoading>("PopupLoading");
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<PopupLoading>() != nullptr; }));
    auto record = std::make_shared<TestShopData>();
    record->shopID = 12;
    std::vector<int> answered;

    Io().SendNewRequest<TestLotsResponse>("/api/ShowSingleShop", record,
                                          [&](std::shared_ptr<TestLotsResponse> a) { answered.push_back(a->lotCount); });

    ASSERT_TRUE(WaitForAlert());
    PopupOneButton* first = OpenAlert();
    EXPECT_EQ(first->Message->text, kNoConnection);
    EXPECT_EQ(first->transform()->GetSiblingIndex(), int(first->transform()->parent()->childCount()) - 1);
    EXPECT_EQ(first->button->onClickEvent.RuntimeListenerCount(), 1u);
    EXPECT_TRUE(engine::FindObjectsOfType<Orvenna_Main::Scripts::GUI::Loader>().empty()) << "the spinner outlived the transfer";

    ASSERT_TRUE(ui.Click("Reconnect"));
    EXPECT_TRUE(first->IsClosed());
    ASSERT_TRUE(WaitForAlert());  // the retry failed as well: a new alert
    EXPECT_NE(OpenAlert(), first);
    EXPECT_TRUE(answered.empty());

    ASSERT_TRUE(ui.Click("Reconnect"));
    ASSERT_TRUE(StepUntil([&] { return !answered.empty(); }));
    EXPECT_EQ(answered, (std::vector<int>{4}));
    EXPECT_TRUE(engine::FindObjectOfType<PopupLoading>()->IsClosed());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& r : requests) {
        ASSERT_EQ(r.sections.size(), 2u);
        EXPECT_EQ(r.sections[0].bytes, requests[0].sections[0].bytes);
        EXPECT_EQ(r.sections[1].bytes, requests[0].sections[1].bytes);
    }
    EXPECT_NE(requests[0].sections[0].bytes.find("\"shopID\":12"), std::string::npos);
}

TEST_F(ReconnectTest, ServerFaultDuringTheTransferMakesReconnectReloadLoading) {
    // The status line arrives, then a body that breaks the announced framing: a transfer failure
    // with status 500.
    TestResponse cut = TestResponse::Json(R"({"Success":"true"})", 500);
    cut.headers = {{"Transfer-Encoding", "chunked"}};
    server.On("/Skarvel/api/ShowShop", cut);
    bool called = false;

    Io().SendNewRequest<BaseResponse>("api/ShowShop", std::make_shared<SimpleData>(), [&](auto) { called = true; });

    ASSERT_TRUE(WaitForAlert());
    EXPECT_EQ(OpenAlert()->Message->text, kServerFault);
    ASSERT_TRUE(ui.Click("Reconnect"));
    ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("Loading"); }));
    EXPECT_FALSE(called);
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(ReconnectTest, AnswerThatDoesNotReadAsItsRecordOpensTheServerFaultAlertWhoseReconnectReloadsLoading) {
    struct Case {
        const char* name;
        TestResponse answer;
    };
    const std::vector<Case> cases = {
        {"boolean Success", TestResponse::Json(R"({"Success":true,"lotCount":3})")},
        {"not JSON", TestResponse::Json("<html>Internal Server Error</html>", 500)},
        {"empty", TestResponse::Json("")},
        {"wrong kind", TestResponse::Json(R"({"Success":"true","lotCount":"three"})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!ActiveSceneIs("TestScene")) {
            GameController::Instance().LoadScene("TestScene");
            ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("TestScene"); }));
        }
        server.On("/Skarvel/api/ShowShop", c.answer);
        engine::LogCapture log;
        bool called = false;
        Io().SendNewRequest<TestLotsResponse>("api/ShowShop", std::make_shared<SimpleData>(), [&](auto) { called = true; });

        ASSERT_TRUE(WaitForAlert());
        EXPECT_EQ(OpenAlert()->Message->text, kServerFault);
        EXPECT_TRUE(log.Contains("the answer of api/ShowShop"));
        EXPECT_TRUE(log.Contains("does not read"));
        EXPECT_TRUE(engine::FindObjectsOfType<Orvenna_Main::Scripts::GUI::Loader>().empty()) << "the spinner is gone";
        ASSERT_TRUE(ui.Click("Reconnect"));
        ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("Loading"); }));
        EXPECT_FALSE(called);
    }
}

TEST_F(ReconnectTest, FailedGetOpensTheAlertWhoseReconnectReloadsLoading) {
    struct Case {
        const char* name;
        TestResponse answer;
    };
    const std::vector<Case> cases = {
        {"http error", TestResponse::Json("[]", 503)},
        {"not found", TestResponse::Json("[]", 404)},
        {"connection", TestResponse::Dropped()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!ActiveSceneIs("TestScene")) {
            GameController::Instance().LoadScene("TestScene");
            ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("TestScene"); }));
        }
        server.On("/Skarvel/MakeVips.do", c.answer);
        bool called = false;
        auto* screen = engine::GameObject::Create("Screen")->AddComponent<ScreenHost>();
        screen->StartCoroutine(Io().SendGetRequest<std::vector<Kestrune::VipLevelStatic>>("MakeVips.do", [&](auto) {
            called = true;
        }));

        ASSERT_TRUE(WaitForAlert());
        EXPECT_EQ(OpenAlert()->Message->text, kNoConnection);
        ASSERT_TRUE(ui.Click("Reconnect"));
        ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("Loading"); }));
        EXPECT_FALSE(called);
    }
}

TEST_F(ReconnectTest, FailedGetLogsItsEndpointStatusAndTransferErrorButNotTheBody) {
    struct Case {
        const char* name;
        TestResponse answer;
        const char* status;
        bool transferError;
    };
    const std::vector<Case> cases = {
        {"http error", TestResponse::Json(R"({"secret":"body-text"})", 503), "status 503", false},
        {"connection", TestResponse::Dropped(), "status 0, ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("/Skarvel/MakeVips.do", c.answer);
        engine::LogCapture log;
        auto* screen = engine::GameObject::Create("Screen")->AddComponent<ScreenHost>();
        screen->StartCoroutine(Io().SendGetRequest<std::vector<Kestrune::VipLevelStatic>>("MakeVips.do", {}));
        ASSERT_TRUE(WaitForAlert());

        std::vector<std::string> failed;
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.find("body-text"), std::string::npos) << line;
            if (line.find("GET MakeVips.do failed") != std::string::npos) failed.push_back(line);
        }
        ASSERT_EQ(failed.size(), 1u);
        const size_t at = failed[0].find(c.status);
        ASSERT_NE(at, std::string::npos) << failed[0];
        const std::string after = failed[0].substr(at + std::string(c.status).size());
        EXPECT_EQ(!after.empty(), c.transferError) << failed[0];
        OpenAlert()->Close();
        app.Advance(1);
    }
}

TEST_F(ReconnectTest, StaticDataDownloadsGoOutAsNineGetsAndReachTheConfiguration) {
    server.SetDefault([](const RecordedRequest& r) {
        const bool list = r.path.find("MakeItemTypes") != std::string::npos ||
                          r.path.find("MakePurchases") != std::string::npos ||
                          r.path.find("MakeAchievements") != std::string::npos;
        return TestResponse::Json(list ? "[]" : "{}");
    });
    TestResponse vips = TestResponse::Json(R"([{"Number":1},{"Number":2}])");
    vips.gzip = true;
    server.On("/Skarvel/MakeVips.do", vips);
    auto& config = *Kestrune::Player::_gameConfiguration;
    config.LoadGameConfigurationAtRuntime();
    ASSERT_EQ(config.staticDataGetters.size(), 9u);
    EXPECT_EQ(server.RequestCount(), 0u);  // built, not sent

    auto* screen = engine::GameObject::Create("LoadingScreen")->AddComponent<ScreenHost>();
    for (auto& getter : config.staticDataGetters) screen->StartCoroutine(getter());
    ASSERT_TRUE(StepUntilIdle());

    const std::vector<std::string> endpoints = {"MakeBundles.do", "MakeCardTypes.do", "MakeTeams.do",
                                                "MakeItemTypes.do", "MakePurchases.do", "MakeAchievements.do",
                                                "MakeExpLevels.do", "MakeVips.do", "MakePromos.do"};
    std::vector<std::string> paths;
    for (const auto& r : server.Requests()) {
        paths.push_back(r.path);
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.HeaderCount("Accept-Encoding"), 1u) << r.path;
        EXPECT_EQ(r.Header("Accept-Encoding").value_or(""), "deflate, gzip") << r.path;
        EXPECT_TRUE(r.body.empty());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> expected;
    for (const auto& e : endpoints) expected.push_back("/Skarvel/" + e);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(paths, expected);
    ASSERT_EQ(config.VipsLevels.size(), 2u);
    EXPECT_EQ(config.VipsLevels[1].Number, 2);
    EXPECT_EQ(OpenAlert(), nullptr);
}

TEST_F(ReconnectTest, DroppedRequestTaskCallsNothingAndNoLongerLeavesItsSpinnerBlockingTheScene) {
    server.On("/Skarvel/api/ShowShop", TestResponse::Json(R"({"Success":"true"})"));
    server.HoldAnswers();
    bool called = false;
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<ScreenHost>();
    screen->StartCoroutine(
        Io().SendRequest<BaseResponse>("api/ShowShop", std::make_shared<SimpleData>(), [&](auto) { called = true; }));
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
    EXPECT_EQ(engine::FindObjectsOfType<Orvenna_Main::Scripts::GUI::Loader>().size(), 1u);

    engine::Object::Destroy(screen->gameObject());
    app.Step();
    app.Step();
    EXPECT_TRUE(engine::FindObjectsOfType<Orvenna_Main::Scripts::GUI::Loader>().empty());
    server.ReleaseAnswers();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_FALSE(called);
    EXPECT_EQ(OpenAlert(), nullptr);
}

TEST_F(ReconnectTest, NewRequestOutlivesASceneChangeAndStillCallsBack) {
    server.On("/Skarvel/api/ShowShop", TestResponse::Json(R"({"Success":"true","lotCount":2})"));
    server.HoldAnswers();
    int lots = 0;
    Io().SendNewRequest<TestLotsResponse>("api/ShowShop", std::make_shared<SimpleData>(),
                                          [&](std::shared_ptr<TestLotsResponse> a) { lots = a->lotCount; });
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));

    GameController::Instance().LoadScene("Loading");
    ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("Loading"); }));
    server.ReleaseAnswers();
    ASSERT_TRUE(StepUntil([&] { return lots != 0; }));
    EXPECT_EQ(lots, 2);
}

TEST_F(ReconnectTest, ReconnectIsTheOnlyButtonOfEveryTransportAlert) {
    TestResponse cut = TestResponse::Json(R"({"Success":"true"})", 500);
    cut.headers = {{"Transfer-Encoding", "chunked"}};
    struct Case {
        const char* name;
        TestResponse answer;
        bool get;
    };
    const std::vector<Case> cases = {
        {"POST connection failure", TestResponse::Dropped(), false},
        {"POST server fault", cut, false},
        {"POST answer that does not read", TestResponse::Json("not json"), false},
        {"GET connection failure", TestResponse::Dropped(), true},
        {"GET error status", TestResponse::Json("[]", 503), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!ActiveSceneIs("TestScene")) {
            GameController::Instance().LoadScene("TestScene");
            ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("TestScene"); }));
        }
        server.On("/Skarvel/api/ShowShop", c.answer);
        server.On("/Skarvel/MakeVips.do", c.answer);
        auto* screen = engine::GameObject::Create("Screen")->AddComponent<ScreenHost>();
        if (c.get)
            screen->StartCoroutine(Io().SendGetRequest<std::vector<Kestrune::VipLevelStatic>>("MakeVips.do", {}));
        else
            Io().SendNewRequest<BaseResponse>("api/ShowShop", std::make_shared<SimpleData>(), {});

        ASSERT_TRUE(WaitForAlert());
        app.Advance(1);
        EXPECT_EQ(ui.VisibleButtons(OpenAlert()->gameObject()), std::vector<std::string>{"Reconnect"});
        server.On("/Skarvel/api/ShowShop", TestResponse::Json(R"({"Success":"true"})"));
        ASSERT_TRUE(ui.Click("Reconnect"));
        ASSERT_TRUE(StepUntilIdle());
        app.Advance(1);
        EXPECT_EQ(OpenAlert(), nullptr);
    }
}

// Two requests whose transfers fail in the same frames, then the server back.
struct FailedPair {
    const char* name;
    TestResponse second;  // the first is always a connection failure
    bool startsOver;      // "Reconnect" reloads "Loading" instead of sending both again
};

class FailedPairTest : public ReconnectTest, public ::testing::WithParamInterface<FailedPair> {};

void PrintTo(const FailedPair& f, std::ostream* os) { *os << f.name; }

TEST_P(FailedPairTest, TwoFailuresAtOnceShareOneAlertWhoseReconnectDealsWithBoth) {
    const FailedPair& c = GetParam();
    std::atomic<bool> down{true};
    server.On("/Skarvel/api/ShowShop", [&down](const RecordedRequest&) {
        return down ? TestResponse::Dropped() : TestResponse::Json(R"({"Success":"true","lotCount":1})");
    });
    const TestResponse second = c.second;
    server.On("/Skarvel/api/ShowSingleShop", [&down, second](const RecordedRequest&) {
        return down ? second : TestResponse::Json(R"({"Success":"true","lotCount":2})");
    });
    server.HoldAnswers();  // both fail in the same frame
    std::vector<int> answered;
    auto record = [&](std::shared_ptr<TestLotsResponse> a) { answered.push_back(a->lotCount); };
    Io().SendNewRequest<TestLotsResponse>("api/ShowShop", std::make_shared<SimpleData>(), record);
    Io().SendNewRequest<TestLotsResponse>("api/ShowSingleShop", std::make_shared<SimpleData>(), record);
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
    server.ReleaseAnswers();
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(WaitForAlert());
    app.Advance(2);

    std::vector<PopupOneButton*> open;
    for (auto* alert : engine::FindObjectsOfType<PopupOneButton>())
        if (!alert->IsClosed()) open.push_back(alert);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->Message->text, c.startsOver ? kServerFault : kNoConnection);

    down = false;
    ASSERT_TRUE(ui.Click("Reconnect"));
    if (c.startsOver) {
        ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("Loading"); }));
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_EQ(server.RequestCount(), 2u) << "a new start sends nothing again";
        EXPECT_TRUE(answered.empty());
        return;
    }
    ASSERT_TRUE(StepUntilIdle());
    app.Advance(2);
    std::sort(answered.begin(), answered.end());
    EXPECT_EQ(answered, (std::vector<int>{1, 2})) << "each callback once";
    EXPECT_EQ(server.RequestCount(), 4u);
    EXPECT_EQ(OpenAlert(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, FailedPairTest,
    ::testing::Values(FailedPair{"BothCannotConnect", TestResponse::Dropped(), false},
                      FailedPair{"OneServerFault", TestResponse::Json("<html></html>", 500), true}),
    [](const ::testing::TestParamInfo<FailedPair>& info) { return std::string(info.param.name); });

TEST_F(ReconnectTest, PlayerRefreshHandsSuccessToTheInstructions) {
    struct Case {
        std::string success;
        std::vector<bool> expected;
    };
    const std::vector<Case> cases = {{" True ", {true}}, {"false", {false}}, {"yes", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.success);
        server.On("/Skarvel/api/GetPlayer", TestResponse::Json(R"({"Success":")" + c.success + R"("})"));
        std::vector<bool> got;
        Io().UpdatePlayerState([&](bool success) { got.push_back(success); });
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_EQ(got, c.expected);
    }
    Io().UpdatePlayerState();  // no instructions: only the refresh
    ASSERT_TRUE(StepUntilIdle());
    for (const auto& r : server.Requests()) {
        ASSERT_EQ(r.sections.size(), 2u);
        EXPECT_NE(r.sections[0].bytes.find("\"$type\":\"SimpleData\""), std::string::npos);
    }
}

}  // namespace
