// What a POST and a GET of the game-server client put on the wire, and how answers are read and
// dispatched, against the loopback test server.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/json/RecordIo.h"
#include "core/net/IOManager.h"
#include "engine/crypto/Md5.h"
#include "engine/log/Log.h"
#include "tests/core/io/IoTestSupport.h"

namespace Kestrune::Shop {
// A request record nested in another class, as the shop screens declare theirs.
struct TestShopScreen {
    struct RenameData : SimpleData {
        std::string name;
    };
};
KESTRUNE_NESTED_RECORD(TestShopScreen, RenameData, (SimpleData), (name));
KESTRUNE_RECORD_IO(TestShopScreen::RenameData);
}  // namespace Kestrune::Shop

// An answer of the newer kind with a field of its own.
struct TestShopResponse : BaseResponse {
    int lotCount = 0;
};
KESTRUNE_RECORD(TestShopResponse, (BaseResponse), (lotCount));
KESTRUNE_RECORD_IO(TestShopResponse);

namespace {

using engine::testing::RecordedRequest;
using engine::testing::TestResponse;
using Kestrune::IOManager;

std::set<std::string> HeaderNames(const RecordedRequest& r) {
    std::set<std::string> names;
    for (const auto& [k, v] : r.headers) names.insert(k);
    return names;
}

class RequestWireTest : public io_test::IoTest {
protected:
    RecordedRequest OnlyRequest() {
        EXPECT_EQ(server.RequestCount(), 1u);
        auto all = server.Requests();
        return all.empty() ? RecordedRequest{} : all.front();
    }
};

TEST_F(RequestWireTest, PostCarriesDataThenHashOverTheEscapedTextAtTheExactPath) {
    server.On("/Skarvel//api/ChangePlayerName", TestResponse::Json(R"({"Success":"true"})"));
    Kestrune::Player::Instance().SessionId = "sess-7";
    auto record = std::make_shared<Kestrune::Shop::TestShopScreen::RenameData>();
    Kestrune::Player::Instance().SessionId = "later";  // the record keeps the session it was built with
    record->name = "\xC3\x85sa \xF0\x9F\x90\xBA";     // "Åsa" and a wolf, in UTF-8

    Io().SendHiddenRequest<BaseResponse>("/api/ChangePlayerName", record, {});
    ASSERT_TRUE(StepUntilIdle());

    const RecordedRequest got = OnlyRequest();
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.path, "/Skarvel//api/ChangePlayerName");
    ASSERT_EQ(got.sections.size(), 2u);
    const std::string data =
        R"({"sessionID":"sess-7","name":"\u00c5sa \ud83d\udc3a","$type":"Kestrune.Shop.TestShopScreen+RenameData"})";
    EXPECT_EQ(got.sections[0].name, "data");
    EXPECT_EQ(got.sections[0].contentType, "application/json; encoding=utf-8");
    EXPECT_EQ(got.sections[0].bytes, data);
    EXPECT_EQ(got.sections[1].name, "hash");
    EXPECT_EQ(got.sections[1].contentType, "text/plain; encoding=utf-8");
    EXPECT_EQ(got.sections[1].bytes, engine::crypto::Md5Hex(data + "0123456789abcdefghij"));
    EXPECT_EQ(HeaderNames(got), (std::set<std::string>{"Content-Length", "Content-Type", "Host"}));
}

TEST_F(RequestWireTest, NoHashValidationSendsOnlyDataAndAPathWithoutSlashKeepsOneSlash) {
    server.On("/Skarvel/api/GetPlayer", TestResponse::Json(R"({"Success":"true"})"));
    Kestrune::Player::Instance().SessionId = "s1";

    Io().SendHiddenRequest<BaseResponse>("api/GetPlayer", std::make_shared<SimpleData>(), {}, true);
    ASSERT_TRUE(StepUntilIdle());

    const RecordedRequest got = OnlyRequest();
    EXPECT_EQ(got.path, "/Skarvel/api/GetPlayer");
    ASSERT_EQ(got.sections.size(), 1u);
    EXPECT_EQ(got.sections[0].name, "data");
    EXPECT_EQ(got.sections[0].bytes, R"({"sessionID":"s1","$type":"SimpleData"})");
}

TEST_F(RequestWireTest, SetServerReplacesTheAddressOfLaterRequests) {
    server.On("/Other/api/Login", TestResponse::Json(R"({"Success":"true"})"));
    EXPECT_EQ(IOManager::server(), server.baseUrl() + "/Skarvel/");
    IOManager::SetServer(server.baseUrl() + "/Other/");

    Io().SendHiddenRequest<BaseResponse>("api/Login", std::make_shared<RequestData>(), {});
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(OnlyRequest().path, "/Other/api/Login");
}

// Whatever the HTTP status, the body is the answer: JSON goes on to the callback, anything that
// does not read as the expected class ends the request without a word.
TEST_F(RequestWireTest, AnswerBodyDecidesWhetherTheCallbackRunsWhateverTheStatus) {
    struct Case {
        int status;
        std::string body;
        bool called;
    };
    const std::vector<Case> cases = {
        {200, R"({"Success":"true","lotCount":3})", true},
        {500, R"({"Success":"false","Error":"busy","lotCount":3})", true},
        {404, R"({"Success":"false","lotCount":3})", true},
        {500, "<html>Internal Server Error</html>", false},
        {200, "", false},
        {200, R"({"Success":"true","lotCount":"three"})", false},           // a value of the wrong kind
        {200, R"({"Success":"true","$type":"LoginResponse"})", false},      // a class that is no TestShopResponse
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        server.On("/Skarvel/api/ShowShop", TestResponse::Json(c.body, c.status));
        int calls = 0;
        std::shared_ptr<TestShopResponse> got;
        Io().SendHiddenRequest<TestShopResponse>("api/ShowShop", std::make_shared<SimpleData>(),
                                                 [&](std::shared_ptr<TestShopResponse> a) {
                                                     ++calls;
                                                     got = a;
                                                 });
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_EQ(calls, c.called ? 1 : 0);
        if (c.called && got) {
            EXPECT_EQ(got->lotCount, 3);
        }
    }
}

TEST_F(RequestWireTest, AnswerWithAByteOrderMarkReadsAsWithout) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string body;
        bool called;
    };
    const std::vector<Case> cases = {
        {bom + R"({"Success":"true","lotCount":3})", true},
        {bom + R"(  {"Success":"false","Error":"busy","lotCount":3})", true},
        {bom, false},
        {bom + bom + R"({"Success":"true","lotCount":3})", false},  // one mark, not any number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        server.On("/Skarvel/api/ShowShop", TestResponse::Json(c.body));
        std::shared_ptr<TestShopResponse> got;
        Io().SendHiddenRequest<TestShopResponse>("api/ShowShop", std::make_shared<SimpleData>(),
                                                 [&](std::shared_ptr<TestShopResponse> a) { got = a; });
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_EQ(bool(got), c.called);
        if (got) EXPECT_EQ(got->lotCount, 3);
    }
}

TEST_F(RequestWireTest, AnswerOfADerivedClassPassesTheLoginHandlerThenTheCommonHandlingThenTheCallback) {
    server.On("/Skarvel/api/Login", TestResponse::Json(R"({"Success":"true","SessionID":"x","$type":"LoginResponse",)"
                                                       R"("Player":{"Stats":[{"type":"LEVEL","baseValue":3}]}})"));
    // The common handling shows through the player's refresh.
    auto level = std::make_shared<Kestrune::Stat>(1, 0, 0, false);
    Kestrune::Player::Instance().namedStats.Set("LEVEL", level);
    std::string sessionAtRefresh;
    level->onValueChanged.AddListener([&](int, int) {
        engine::Log::Write("refresh");
        sessionAtRefresh = Kestrune::Player::Instance().SessionId;
    });
    engine::LogCapture log;
    std::shared_ptr<BaseResponse> got;
    std::string sessionAtCallback;
    Io().SendHiddenRequest<BaseResponse>("api/Login", std::make_shared<RequestData>(), [&](std::shared_ptr<BaseResponse> a) {
        engine::Log::Write("callback");
        sessionAtCallback = Kestrune::Player::Instance().SessionId;
        got = a;
    });
    ASSERT_TRUE(StepUntilIdle());

    ASSERT_TRUE(got);
    auto* login = dynamic_cast<LoginResponse*>(got.get());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->SessionID, "x");
    std::vector<std::string> order;
    for (const auto& line : log.Lines()) {
        if (line == "refresh" && (order.empty() || order.back() != "common")) order.push_back("common");
        if (line == "callback") order.push_back("callback");
        EXPECT_EQ(line.find("\"x\""), std::string::npos) << "the session id was logged: " << line;
    }
    EXPECT_EQ(sessionAtRefresh, "x");  // the login handler took the session before the common handling
    EXPECT_EQ(sessionAtCallback, "x");
    EXPECT_EQ(level->BaseValue(), 3);
    EXPECT_EQ(order, (std::vector<std::string>{"common", "callback"}));
}

TEST_F(RequestWireTest, OlderAnswerGetsOnlyTheOlderHandlingAndOtherClassesNone) {
    server.On("/Skarvel/BuySomething.do",
              TestResponse::Json(R"({"Success":"true","PlayerGold":"10","AvaliableUpgradePoints":"2",)"
                                 R"("Player":{"Stats":[{"type":"VIP","baseValue":2}]}})"));
    engine::LogCapture log;
    std::shared_ptr<EmptyResponseOld> old;
    Io().SendHiddenRequest<EmptyResponseOld>("BuySomething.do", std::make_shared<SimpleData>(),
                                             [&](std::shared_ptr<EmptyResponseOld> a) { old = a; });
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(old);
    EXPECT_EQ(old->PlayerGold.value_or(""), "10");
    EXPECT_FALSE(old->PlayerLevel.has_value());
    // The older handling copies the counters and leaves the player block alone.
    auto& stats = Kestrune::Player::Instance().namedStats;
    ASSERT_TRUE(stats.Contains("UPGRADE_POINTS"));
    EXPECT_EQ((*stats.Find("UPGRADE_POINTS"))->BaseValue(), 2);
    EXPECT_FALSE(stats.Contains("VIP"));

    // An answer class outside the common roots: no handling at all, the callback still runs.
    log.Clear();
    server.On("/Skarvel/api/PreLogin", TestResponse::Json(R"({"error":"e"})"));
    std::shared_ptr<ResponseError> plain;
    Io().SendHiddenRequest<ResponseError>("api/PreLogin", std::make_shared<RequestData>(),
                                          [&](std::shared_ptr<ResponseError> a) { plain = a; });
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->error, "e");
    EXPECT_FALSE(log.Contains("handling"));
}

TEST_F(RequestWireTest, RecordTheWriterRejectsSendsNothing) {
    auto record = std::make_shared<Kestrune::Shop::TestShopScreen::RenameData>();
    record->name = "\xFF\xFE not UTF-8";
    engine::LogCapture log;
    bool called = false;
    Io().SendHiddenRequest<BaseResponse>("api/Rename", record, [&](auto) { called = true; });
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("cannot be written"));
}

}  // namespace
