#pragma once
// An HTTP game server on 127.0.0.1 for tests: cpp-httplib on a free port, on its own thread for
// the life of the object. Answers are chosen per exact path (a doubled slash counts), for every
// method; unknown paths get the default answer (404). Every request is recorded, with its
// multipart sections in order.
//
// Declare the server before the TestApp, so the client closes its kept-alive connections first.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::testing {

struct RecordedSection {
    std::string name;
    std::string contentType;
    std::string bytes;
};

struct RecordedRequest {
    std::string method;
    std::string path;                                          // exactly as requested
    std::vector<std::pair<std::string, std::string>> headers;  // as received, sorted by name
    std::string body;                                          // when not a multipart form
    std::vector<RecordedSection> sections;                     // of a multipart form, in order

    // The first header of that name (letter case ignored); nothing when absent.
    std::optional<std::string> Header(std::string_view name) const;
    size_t HeaderCount(std::string_view name) const;
    const RecordedSection* Section(std::string_view name) const;
};

struct TestResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};  // the server waits this long before answering
    bool dropConnection = false;         // close the connection without any answer
    bool gzip = false;                   // gzip the body when the request accepts it
    // A HEAD answer announcing this size (may exceed 4 GiB) with no body.
    std::optional<uint64_t> contentLength;

    static TestResponse Json(std::string body, int status = 200);
    static TestResponse Dropped();
};

class TestGameServer {
public:
    using Handler = std::function<TestResponse(const RecordedRequest&)>;
    static constexpr std::chrono::milliseconds kWaitLimit{10000};

    TestGameServer();   // listening when it returns
    ~TestGameServer();  // stops and joins the server thread
    TestGameServer(const TestGameServer&) = delete;
    TestGameServer& operator=(const TestGameServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const;  // "http://127.0.0.1:PORT"

    void On(const std::string& path, TestResponse response);
    void On(const std::string& path, Handler handler);
    void SetDefault(Handler handler);

    // While held, answers wait (after the request is recorded) until ReleaseAnswers.
    void HoldAnswers();
    void ReleaseAnswers();

    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;
    // Answers fully written to their connections so far.
    size_t AnswersSent() const;
    // Waits in real time (a loopback transfer) until `count` answers were written.
    bool WaitForAnswersSent(size_t count, std::chrono::milliseconds limit = kWaitLimit) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace engine::testing
