/*
 * Answers HTTP requests from a table of handlers and keeps a record of what arrived. A request is
 * turned into a RecordedRequest on an httplib worker thread, and Serve stores it, picks the
 * handler, waits while answers are held, then either shuts the connection or lets Apply fill in
 * the response. httplib's logger callback counts the answers. One mutex guards the handlers,
 * records, count and hold flag, and one condition variable signals changes to the records, the
 * count and the hold.
 */
#include "tests/support/TestGameServer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

namespace engine::testing {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

int PortOf(const sockaddr_storage& a) {
    if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
    if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
    // Other families, such as Unix sockets, have no port; -1 matches none.
    return -1;
}

// httplib has no way to leave a request unanswered, so the server end of that connection is found
// among this process's sockets (by its two ports) and shut; httplib's answer then goes nowhere.
void ShutConnection(int serverPort, int clientPort) {
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        // Skips the standard streams and also "." and "..", which atoi turns into 0.
        if (fd <= 2) continue;
        sockaddr_storage local{}, peer{};
        socklen_t localLen = sizeof local, peerLen = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) != 0) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0) continue;
        // The client's end may live in this same process with the ports swapped. With server port
        // 40000 and client port 51000, only a socket with local 40000 and peer 51000 matches. It
        // is shut down but not closed, since httplib still owns the descriptor.
        if (PortOf(local) == serverPort && PortOf(peer) == clientPort) shutdown(fd, SHUT_RDWR);
    }
    closedir(dir);
}

// Keys httplib adds to a request's headers for its own use.
bool IsServerBookkeeping(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (SameName(k, name)) return v;
    return std::nullopt;
}

size_t RecordedRequest::HeaderCount(std::string_view name) const {
    return size_t(std::count_if(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); }));
}

// Unlike header names, section names must match in letter case. The pointer leads into this
// record's vector and is valid no longer than it.
const RecordedSection* RecordedRequest::Section(std::string_view name) const {
    for (const RecordedSection& s : sections)
        if (s.name == name) return &s;
    return nullptr;
}

TestResponse TestResponse::Json(std::string body, int status) {
    TestResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

TestResponse TestResponse::Dropped() {
    TestResponse r;
    r.dropConnection = true;
    return r;
}

struct TestGameServer::Impl {
    httplib::Server http;
    std::thread thread;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::string, Handler> handlers;
    Handler fallback;
    std::vector<RecordedRequest> requests;
    size_t answersSent = 0;
    bool held = false;
    int port = 0;

    static RecordedRequest Record(const httplib::Request& req);
    void Serve(RecordedRequest rec, const httplib::Request& req, httplib::Response& res);
    static void Apply(const TestResponse& r, const httplib::Request& req, httplib::Response& res);
};

RecordedRequest TestGameServer::Impl::Record(const httplib::Request& req) {
    RecordedRequest rec;
    rec.method = req.method;
    rec.path = req.path;
    for (const auto& [k, v] : req.headers)
        if (!IsServerBookkeeping(k)) rec.headers.emplace_back(k, v);
    return rec;
}

void TestGameServer::Impl::Serve(RecordedRequest rec, const httplib::Request& req, httplib::Response& res) {
    Handler handler;
    {
        std::lock_guard lock(mutex);
        // Recorded before the handler runs and before any hold, so a test can see the request
        // while its answer is still waiting.
        requests.push_back(rec);
        auto it = handlers.find(rec.path);
        // The handler is copied so that it runs outside the lock; it may be slow, or call On or
        // Requests on this server, without a deadlock.
        handler = it != handlers.end() ? it->second : fallback;
        changed.notify_all();
    }
    TestResponse answer = handler ? handler(rec) : TestResponse::Json(R"({"error":"not found"})", 404);
    {
        std::unique_lock lock(mutex);
        // The answer was already computed, so replacing a handler during a hold does not change
        // it.
        changed.wait(lock, [&] { return !held; });
    }
    if (answer.delay.count() > 0) std::this_thread::sleep_for(answer.delay);
    if (answer.dropConnection) {
        ShutConnection(port, req.remote_port);
        return;
    }
    Apply(answer, req, res);
}

void TestGameServer::Impl::Apply(const TestResponse& r, const httplib::Request& req, httplib::Response& res) {
    res.status = r.status;
    for (const auto& [k, v] : r.headers) res.set_header(k, v);
    // The provider serves only to announce the length: httplib writes no body for HEAD, so the
    // callback has nothing to deliver.
    if (req.method == "HEAD" && r.contentLength) {
        res.set_content_provider(size_t(*r.contentLength), r.contentType,
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    if (r.gzip || r.body.empty()) {
        // httplib compresses a text or JSON body itself when the request accepts gzip.
        res.set_content(r.body, r.contentType);
        return;
    }
    // Through a provider, so that httplib leaves the bytes as they are.
    auto body = std::make_shared<std::string>(r.body);
    // httplib calls the provider after Serve has returned, when the TestResponse is gone; the
    // captured shared_ptr keeps the bytes alive.
    res.set_content_provider(body->size(), r.contentType,
                             [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                 sink.write(body->data() + offset, length);
                                 return true;
                             });
}

TestGameServer::TestGameServer() : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    // An idle kept-alive connection occupies a worker thread, so it is let go after one second.
    s.http.set_keep_alive_timeout(1);
    s.http.set_tcp_nodelay(true);  // headers and body go out in two writes
    s.http.set_logger([&s](const httplib::Request&, const httplib::Response&) {
        std::lock_guard lock(s.mutex);
        ++s.answersSent;
        s.changed.notify_all();
    });
    // httplib routes HEAD requests to Get handlers too.
    s.http.Get(".*", [&s](const httplib::Request& req, httplib::Response& res) { s.Serve(Impl::Record(req), req, res); });
    // With a ContentReader the body is not read beforehand, so it is drained here to complete the
    // record before Serve stores it.
    s.http.Post(".*", [&s](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        RecordedRequest rec = Impl::Record(req);
        if (req.is_multipart_form_data()) {
            read(
                [&](const httplib::MultipartFormData& part) {
                    rec.sections.push_back({part.name, part.content_type, {}});
                    return true;
                },
                [&](const char* data, size_t n) {
                    if (rec.sections.empty()) return false;
                    // A part's content may come in several pieces, each belonging to the section
                    // opened last.
                    rec.sections.back().bytes.append(data, n);
                    return true;
                });
        } else {
            read([&](const char* data, size_t n) {
                rec.body.append(data, n);
                return true;
            });
        }
        s.Serve(std::move(rec), req, res);
    });
    // Binding happens before the thread starts, so the port is already set when the first request
    // is served.
    s.port = port_ = s.http.bind_to_any_port("127.0.0.1");
    s.thread = std::thread([&s] { s.http.listen_after_bind(); });
    // stop() only works once the loop runs.
    for (int i = 0; i < 5000 && !s.http.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestGameServer::~TestGameServer() {
    // A worker still waiting in Serve would keep the server thread from finishing, and join would
    // hang.
    ReleaseAnswers();
    impl_->http.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string TestGameServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void TestGameServer::On(const std::string& path, TestResponse response) {
    On(path, Handler([response](const RecordedRequest&) { return response; }));
}

void TestGameServer::On(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers[path] = std::move(handler);
}

void TestGameServer::SetDefault(Handler handler) {
    std::lock_guard lock(impl_->mutex);
    // An empty handler brings back the built-in 404.
    impl_->fallback = std::move(handler);
}

void TestGameServer::HoldAnswers() {
    std::lock_guard lock(impl_->mutex);
    impl_->held = true;
}

void TestGameServer::ReleaseAnswers() {
    std::lock_guard lock(impl_->mutex);
    impl_->held = false;
    impl_->changed.notify_all();
}

std::vector<RecordedRequest> TestGameServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

size_t TestGameServer::RequestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

size_t TestGameServer::AnswersSent() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->answersSent;
}

bool TestGameServer::WaitForAnswersSent(size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(impl_->mutex);
    // The count runs from construction, so to wait for the next answer pass AnswersSent() + 1,
    // read before the request is made.
    return impl_->changed.wait_for(lock, limit, [&] { return impl_->answersSent >= count; });
}

}  // namespace engine::testing
