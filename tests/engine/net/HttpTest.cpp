// engine::net::Http against the loopback TestGameServer, frame by frame.
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/net/HttpPump.h"
#include "engine/object/GameObject.h"
#include "engine/task/TaskScheduler.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/TestGameServer.h"

using engine::net::FormSection;
using engine::net::Http;
using engine::net::HttpOutcome;
using engine::net::HttpPump;
using engine::net::HttpRequest;
using engine::net::HttpResult;
using engine::testing::RecordedRequest;
using engine::testing::TestGameServer;
using engine::testing::TestResponse;
using net_test::StepUntil;

namespace {

// Drives HTTP requests to their end by stepping frames and then compares what the server recorded
// with what the client reports. The fixture's TestGameServer can hold its answers back, which
// freezes a transfer in flight while a test cancels it, destroys its audience or ends the
// application. ResettingServer takes over where a connection has to die after a POST was read.
// Results are taken in three ways: by polling isDone, through OnDone callbacks, and by tasks that
// await the request on an Owner, an otherwise empty Behaviour.
struct Owner : engine::Behaviour {};

// Compared as a whole set, so a header that the client adds by itself fails the test. Repeated
// names collapse here, which is why a test that cares about duplicates also asks HeaderCount.
std::set<std::string> HeaderNames(const RecordedRequest& r) {
    std::set<std::string> names;
    for (const auto& [k, v] : r.headers) names.insert(k);
    return names;
}

std::string EveryByte(size_t size) {
    std::string s(size, '\0');
    // 7 and 256 share no factor, so the values run 0, 7, ... 252, 3, ... through all 256 bytes
    // before they repeat. NUL, CR and LF are among them, which shows up code that treats a body as
    // text.
    for (size_t i = 0; i < size; ++i) s[i] = char(i * 7 % 256);
    return s;
}

// An HTTP/1.1 server that keeps every connection alive and answers GET and HEAD with "{}", but
// reads each POST whole and then resets its connection, as a server that did the work and died
// before answering. Asio on a thread of its own.
class ResettingServer {
public:
    ResettingServer() : acceptor_(io_, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
        // The accept has to be pending before the thread starts, because run() returns as soon as
        // it has no work. Port 0 above lets the system choose a free port, which baseUrl() reads
        // back.
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~ResettingServer() {
        // An accept is normally still pending here, so without stop() run() would not return and
        // the join would hang. Joining before the members go keeps handlers from running on a
        // half-destroyed server.
        io_.stop();
        thread_.join();
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()); }
    int connections() const { return connections_; }
    int posts() const { return posts_; }

private:
    using tcp = boost::asio::ip::tcp;
    // Owned by the handlers that capture its shared_ptr. A handler that returns without starting
    // another operation drops the last reference, and that closes the socket.
    struct Connection {
        explicit Connection(tcp::socket s) : socket(std::move(s)) {}
        tcp::socket socket;
        // Kept for the whole connection, since one read may bring in bytes that belong to the body
        // or to the next request.
        boost::asio::streambuf in;
        std::string method, answer;
    };

    void Accept() {
        acceptor_.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
            if (ec) return;
            ++connections_;
            ReadHead(std::make_shared<Connection>(std::move(socket)));
            // Accepts again at once, so a second connection from the client is taken and counted
            // rather than left in the queue.
            Accept();
        });
    }
    void ReadHead(std::shared_ptr<Connection> c) {
        // The read may run past the blank line, while n counts the bytes up to and including it.
        // Only those n are taken as the head; what follows stays in the buffer as the start of the
        // body.
        boost::asio::async_read_until(c->socket, c->in, "\r\n\r\n", [this, c](const boost::system::error_code& ec, size_t n) {
            if (ec) return;
            std::string head(boost::asio::buffers_begin(c->in.data()), boost::asio::buffers_begin(c->in.data()) + std::ptrdiff_t(n));
            c->in.consume(n);
            c->method = head.substr(0, head.find(' '));
            size_t length = 0;
            // A head with neither spelling leaves length at 0, so the read below completes without
            // waiting for a body.
            for (const char* name : {"Content-Length: ", "content-length: "})
                if (size_t at = head.find(name); at != std::string::npos) length = std::stoul(head.substr(at + std::strlen(name)));
            // Of a 100-byte body 30 bytes may already be buffered, which leaves 70 to read. The
            // sizes are unsigned, so without the comparison a buffer holding more than the body
            // would wrap to a huge count.
            const size_t missing = length > c->in.size() ? length - c->in.size() : 0;
            boost::asio::async_read(c->socket, c->in, boost::asio::transfer_exactly(missing),
                                    [this, c, length](const boost::system::error_code& ec2, size_t) {
                                        if (ec2) return;
                                        // Removes the body, so that the next ReadHead on this
                                        // connection starts at a request line.
                                        c->in.consume(length);
                                        Answer(c);
                                    });
        });
    }
    void Answer(std::shared_ptr<Connection> c) {
        if (c->method == "POST") {
            // Counted before the close, so that a client which has seen the reset finds the count
            // already raised.
            ++posts_;
            boost::system::error_code ignored;
            c->socket.set_option(boost::asio::socket_base::linger(true, 0), ignored);  // close sends RST
            c->socket.close(ignored);
            return;
        }
        // Stored in the connection because async_write refers to these bytes until its handler
        // runs; a local string would be gone by then.
        c->answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n";
        // A HEAD answer announces 2 bytes but carries none. Sent anyway, they would be taken for
        // the start of the next answer on the shared connection.
        if (c->method != "HEAD") c->answer += "{}";
        boost::asio::async_write(c->socket, boost::asio::buffer(c->answer), [this, c](const boost::system::error_code& ec, size_t) {
            if (!ec) ReadHead(c);
        });
    }

    // Declared first and so destroyed last: the acceptor, and the sockets held by handlers still
    // queued, depend on it.
    boost::asio::io_context io_;
    tcp::acceptor acceptor_;
    std::thread thread_;
    // Raised on the server's thread and read by the test's thread.
    std::atomic<int> connections_{0}, posts_{0};
};

class HttpTest : public ::testing::Test {
protected:
    // Gives false when the frame limit runs out, so a transfer that hangs fails its ASSERT instead
    // of blocking the suite.
    bool Finish(const std::shared_ptr<HttpRequest>& r) { return StepUntil(app, [&] { return r->isDone(); }); }

    TestGameServer server;  // before the app: the client lets go of its connections first
    engine::testing::TestApp app;
};

TEST_F(HttpTest, MultipartSectionsArriveWithExactNamesTypesAndBytes) {
    server.On("/Skarvel//api/UseItem", TestResponse::Json(R"({"Success":"True"})"));
    // The first body contains CR LF followed by two dashes, the way a boundary line begins, so a
    // section may end only at the full boundary. The sizes and byte values of the last one rule
    // out text handling.
    const std::vector<FormSection> sections = {
        {"data", "application/json; encoding=utf-8", "{\"name\":\"\xC3\x85sa \xF0\x9F\x90\xBA\",\"x\":\"\r\n--\"}"},
        {"hash", "text/plain; encoding=utf-8", "0cc175b9c0f1b6a831c399e269772661"},
        {"blob", "application/octet-stream", EveryByte((1 << 20) + 5000)},  // over curl's "Expect" threshold
    };

    auto req = Http::Post(server.baseUrl() + "/Skarvel//api/UseItem", sections);
    ASSERT_TRUE(Finish(req));

    ASSERT_TRUE(req->result().answered()) << req->result().error;
    EXPECT_EQ(req->result().status, 200);
    EXPECT_EQ(req->result().body, R"({"Success":"True"})");
    ASSERT_EQ(server.RequestCount(), 1u);
    const RecordedRequest got = server.Requests()[0];
    EXPECT_EQ(got.method, "POST");
    // The doubled slash has to arrive as written; a client that normalises paths would request a
    // different one.
    EXPECT_EQ(got.path, "/Skarvel//api/UseItem");
    ASSERT_EQ(got.sections.size(), sections.size());
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(got.sections[i].name, sections[i].name);
        EXPECT_EQ(got.sections[i].contentType, sections[i].contentType);
        EXPECT_EQ(got.sections[i].bytes, sections[i].bytes) << sections[i].name;
    }
    // The exact set also shows that no Expect header went out. Curl adds one to large bodies by
    // itself and then waits for the server's go-ahead before sending them.
    EXPECT_EQ(HeaderNames(got), (std::set<std::string>{"Content-Length", "Content-Type", "Host"}));
    EXPECT_TRUE(got.Header("Content-Type").value_or("").starts_with("multipart/form-data; boundary="));
}

TEST_F(HttpTest, GetSendsTheCallersAcceptEncodingOnceAndDecodesGzip) {
    std::string json = "[";
    for (int i = 0; i < 300; ++i) json += R"({"id":)" + std::to_string(i) + R"(,"name":"card"},)";
    // Overwrites the comma after the last element, which turns the text into a valid array.
    json.back() = ']';
    TestResponse answer = TestResponse::Json(json);
    answer.gzip = true;
    server.On("/Skarvel/MakeCardTypes.do", answer);

    auto req = Http::Get(server.baseUrl() + "/Skarvel/MakeCardTypes.do", {{"Accept-Encoding", "deflate, gzip"}});
    ASSERT_TRUE(Finish(req));

    const RecordedRequest got = server.Requests().at(0);
    EXPECT_EQ(got.method, "GET");
    // The caller's header must not be joined by a second one from the client, and yet the gzip
    // answer still has to be decoded, as the body check below shows.
    EXPECT_EQ(got.HeaderCount("Accept-Encoding"), 1u);
    EXPECT_EQ(got.Header("Accept-Encoding"), "deflate, gzip");
    EXPECT_EQ(HeaderNames(got), (std::set<std::string>{"Accept-Encoding", "Host"}));
    const HttpResult& r = req->result();
    ASSERT_TRUE(r.answered()) << r.error;
    EXPECT_EQ(r.Header("content-encoding"), "gzip");
    EXPECT_LT(r.contentLength, int64_t(json.size()));  // it travelled compressed
    EXPECT_EQ(r.body, json);
}

TEST_F(HttpTest, ConnectionFailuresAreToldApartFromHttpStatuses) {
    TestResponse error = TestResponse::Json(R"({"Success":"False","Error":"boom"})", 500);
    error.headers = {{"X-Reason", "test"}};
    server.On("/error", error);
    server.On("/dropped", TestResponse::Dropped());
    struct Case {
        const char* name;
        std::string url;
        HttpOutcome outcome;
        long status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"refused", "http://127.0.0.1:" + std::to_string(net_test::ClosedPort()) + "/x", HttpOutcome::ConnectionFailed, 0, ""},
        {"dropped without answer", server.baseUrl() + "/dropped", HttpOutcome::ConnectionFailed, 0, ""},
        {"500 with a body", server.baseUrl() + "/error", HttpOutcome::Answered, 500, R"({"Success":"False","Error":"boom"})"},
        {"unknown path", server.baseUrl() + "/nothing", HttpOutcome::Answered, 404, R"({"error":"not found"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto req = Http::Post(c.url, {{"data", "application/json; encoding=utf-8", "{}"}});
        ASSERT_TRUE(Finish(req));
        const HttpResult& r = req->result();
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        // The error text is filled exactly when no HTTP answer came. A 404 or 500 counts as
        // answered, with its status and body kept and no error.
        EXPECT_EQ(r.error.empty(), c.outcome == HttpOutcome::Answered) << r.error;
    }
    auto req = Http::Get(server.baseUrl() + "/error");
    ASSERT_TRUE(Finish(req));
    EXPECT_EQ(req->result().Header("X-Reason"), "test");
}

TEST_F(HttpTest, HeadReadsAContentLengthAbove4GiB) {
    TestResponse big;
    big.contentType = "application/octet-stream";
    // This needs 33 bits: cut to 32 it would read 705032827. With HEAD the size is announced
    // without a payload having to exist.
    big.contentLength = 5'000'000'123ull;
    server.On("/bundles/Android/cardsgraphic/cards/wolf", big);

    auto req = Http::Head(server.baseUrl() + "/bundles/Android/cardsgraphic/cards/wolf");
    ASSERT_TRUE(Finish(req));

    ASSERT_TRUE(req->result().answered()) << req->result().error;
    EXPECT_EQ(req->result().contentLength, 5'000'000'123ll);
    EXPECT_EQ(req->result().Header("Content-Length"), "5000000123");
    EXPECT_TRUE(req->result().body.empty());
    EXPECT_EQ(server.Requests().at(0).method, "HEAD");
}

TEST_F(HttpTest, DownloadProgressEndsAtTheWholeSize) {
    const std::string payload = EveryByte(3 << 20);
    TestResponse answer;
    answer.contentType = "application/octet-stream";
    answer.body = payload;
    server.On("/bundle", answer);

    auto req = Http::Get(server.baseUrl() + "/bundle");
    EXPECT_EQ(req->progress().Fraction(), 0.0f);  // nothing known yet: no division by zero
    float last = 0;
    bool monotonic = true;
    ASSERT_TRUE(StepUntil(app, [&] {
        // One reading below an earlier one keeps monotonic false for good, even if the fraction
        // ends at 1.
        monotonic = monotonic && req->progress().Fraction() >= last;
        last = req->progress().Fraction();
        return req->isDone();
    }));

    EXPECT_TRUE(monotonic);
    EXPECT_EQ(req->result().body, payload);
    EXPECT_EQ(req->progress().received, int64_t(payload.size()));
    EXPECT_EQ(req->progress().total, int64_t(payload.size()));
    EXPECT_EQ(req->progress().Fraction(), 1.0f);
}

TEST(HttpProgressTest, FractionIsZeroWhileTheTotalIsUnknownOrZero) {
    struct Case { int64_t received, total; float fraction; };
    // Totals of -1 and 0 both give 0 instead of a division, 250 of 1000 gives 0.25, and 1200 of
    // 1000 is held at 1 rather than 1.2.
    for (const Case& c : std::vector<Case>{{0, -1, 0}, {500, -1, 0}, {500, 0, 0}, {250, 1000, 0.25f}, {1200, 1000, 1}}) {
        engine::net::HttpProgress p{c.received, c.total};
        EXPECT_EQ(p.Fraction(), c.fraction) << c.received << "/" << c.total;
    }
}

// req is passed by value, so the coroutine's frame keeps the request alive across the await. frame
// is a plain pointer and has to outlive the task.
engine::Task AwaitAndNote(std::shared_ptr<HttpRequest> req, int64_t* frame) {
    const HttpResult& r = co_await *req;
    if (r.answered()) *frame = engine::Time::frameCount;
}

TEST_F(HttpTest, TransfersThatEndTogetherAreAllDeliveredInThatFrame) {
    server.On("/a", TestResponse::Json("{}"));
    server.HoldAnswers();
    std::vector<int64_t> frames(4, -1);
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 3; ++i) {
        requests.push_back(Http::Get(server.baseUrl() + "/a"));
        requests.back()->OnDone([&frames, i](const HttpResult& r) {
            if (r.answered()) frames[size_t(i)] = engine::Time::frameCount;
        });
    }
    // The fourth request is awaited by a task, so both ways of delivery are held to the same
    // frame.
    auto* owner = engine::GameObject::Create("owner")->AddComponent<Owner>();
    owner->StartCoroutine(AwaitAndNote(Http::Get(server.baseUrl() + "/a"), &frames[3]));
    ASSERT_TRUE(StepUntil(app, [&] { return server.RequestCount() == 4; }));

    // No frame is stepped between the release and the wait below, so the client cannot pick up one
    // answer before the others have been sent.
    server.ReleaseAnswers();
    ASSERT_TRUE(server.WaitForAnswersSent(4));  // all four answers wait in the client's socket now
    ASSERT_TRUE(StepUntil(app, [&] { return frames[0] >= 0; }));

    // Stepping stopped in the frame that ran the first callback. A transfer left over for the next
    // frame would still show -1 in the loop below.
    EXPECT_EQ(frames[0], engine::Time::frameCount);
    for (int64_t f : frames) EXPECT_EQ(f, frames[0]);
    EXPECT_EQ(HttpPump::Current().ActiveCount(), 0u);
}

// The local req is this task's own handle, and the test keeps no other. Ending the task therefore
// leaves the request without anyone who waits for it.
engine::Task AwaitForever(std::string url, bool* resumed) {
    auto req = Http::Get(url);
    co_await *req;
    *resumed = true;
}

TEST_F(HttpTest, RequestWhoseAudienceIsGoneDeliversNothingAndIsCleanedUp) {
    server.On("/slow", TestResponse::Json("{}"));
    const std::string url = server.baseUrl() + "/slow";
    enum class Gone { TaskStopped, OwnerDestroyed, CallbackOwnerDestroyed };
    for (Gone gone : {Gone::TaskStopped, Gone::OwnerDestroyed, Gone::CallbackOwnerDestroyed}) {
        SCOPED_TRACE(int(gone));
        server.HoldAnswers();
        // The rounds share one server, so each waits for one request more than it found.
        const size_t before = server.RequestCount();
        bool resumed = false;
        auto* owner = engine::GameObject::Create("owner")->AddComponent<Owner>();
        engine::CoroutineHandle task;
        if (gone == Gone::CallbackOwnerDestroyed)
            Http::Get(url)->OnDone([&](const HttpResult&) { resumed = true; }, owner);
        else
            task = owner->StartCoroutine(AwaitForever(url, &resumed));
        ASSERT_TRUE(StepUntil(app, [&] { return server.RequestCount() == before + 1; }));

        // Stopping the task leaves its owner alive; in the other two rounds the owner goes, and
        // with it the task or the callback's audience.
        if (gone == Gone::TaskStopped) owner->StopCoroutine(task);
        else engine::Object::Destroy(owner->gameObject());
        app.Step();  // the destroy lands at the end of this frame
        app.Step();
        EXPECT_EQ(HttpPump::Current().ActiveCount(), 0u);

        server.ReleaseAnswers();
        // The answer is let go only after the cleanup, and 100 more frames give a late delivery
        // the chance to show itself.
        EXPECT_FALSE(StepUntil(app, [&] { return resumed; }, 100));
    }
}

engine::Task AwaitOutcome(std::shared_ptr<HttpRequest> req, HttpOutcome* outcome) {
    *outcome = (co_await *req).outcome;
}

TEST_F(HttpTest, CancelStopsTheTransferResumesTheTaskAndSkipsCallbacks) {
    server.On("/slow", TestResponse::Json("{}"));
    server.HoldAnswers();
    auto req = Http::Get(server.baseUrl() + "/slow");
    bool called = false;
    req->OnDone([&](const HttpResult&) { called = true; });
    HttpOutcome seen = HttpOutcome::Pending;
    auto* owner = engine::GameObject::Create("owner")->AddComponent<Owner>();
    owner->StartCoroutine(AwaitOutcome(req, &seen));
    ASSERT_TRUE(StepUntil(app, [&] { return server.RequestCount() == 1; }));

    // Cancel works within the call: the request is done and off the pump before another frame
    // runs. The awaiting task is given one frame to resume and gets Cancelled as its outcome.
    req->Cancel();
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(HttpPump::Current().ActiveCount(), 0u);
    app.Step();
    EXPECT_EQ(seen, HttpOutcome::Cancelled);
    server.ReleaseAnswers();
    // The answer is free to arrive during these frames, so a callback that was merely delayed
    // would be noticed.
    app.Advance(0.2);
    EXPECT_FALSE(called);
}

TEST(HttpKeptAliveTest, PostWhoseKeptAliveConnectionDiesIsNotSentTwice) {
    ResettingServer server;  // before the app: the client lets go of its connections first
    engine::testing::TestApp app;
    auto finish = [&](const std::shared_ptr<HttpRequest>& r) { return StepUntil(app, [&] { return r->isDone(); }); };

    auto get = Http::Get(server.baseUrl() + "/Skarvel/MakeCardTypes.do");
    ASSERT_TRUE(finish(get));
    auto head = Http::Head(server.baseUrl() + "/bundles/Android/cards");
    ASSERT_TRUE(finish(head));
    EXPECT_TRUE(get->result().answered() && head->result().answered()) << get->result().error << head->result().error;
    EXPECT_EQ(server.connections(), 1);  // static data and bundles still share one connection

    // When a reused connection dies without an answer, HTTP clients, curl among them, may repeat
    // the request on a new one. This server has already taken the POST, so a repeat would do the
    // work twice; the failure must be reported instead.
    auto post = Http::Post(server.baseUrl() + "/Skarvel/api/BuyLot", {{"data", "application/json; encoding=utf-8", "{}"}});
    ASSERT_TRUE(finish(post));
    EXPECT_EQ(post->result().outcome, HttpOutcome::ConnectionFailed);
    EXPECT_EQ(server.posts(), 1);

    // The reset must not spoil later requests: this one has to find or open a working connection.
    auto again = Http::Get(server.baseUrl() + "/Skarvel/MakeCardTypes.do");
    ASSERT_TRUE(finish(again));
    EXPECT_TRUE(again->result().answered()) << again->result().error;
}

TEST(HttpLifetimeTest, RequestHeldPastItsApplicationReadsCancelled) {
    TestGameServer server;
    // Lives outside the block so that it outlasts the app. Its result is read with no frame loop
    // left, so the app's end must already have settled it.
    std::shared_ptr<HttpRequest> req;
    {
        engine::testing::TestApp app;
        server.HoldAnswers();
        req = Http::Get(server.baseUrl() + "/x");
        ASSERT_TRUE(StepUntil(app, [&] { return server.RequestCount() == 1; }));
    }
    EXPECT_TRUE(req->isDone());
    EXPECT_TRUE(req->result().cancelled());
    req->Cancel();  // nothing left to stop
}

}  // namespace
