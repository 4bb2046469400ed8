#include "tools/sample-server/SampleServer.h"

#include <httplib.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#ifdef __linux__
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#include "engine/crypto/Md5.h"
#include "engine/log/Log.h"
#include "tools/sample-server/BundleEndpoints.h"
#include "tools/sample-server/Endpoints.h"
#include "tools/sample-server/SampleStateFile.h"

namespace Kestrune::Tools {

struct SampleServer::Impl {
    httplib::Server http;
};

std::filesystem::path DefaultSampleDataDir() {
    if (const char* env = std::getenv("KESTRUNE_SAMPLE_DATA")) return env;
    return KESTRUNE_SAMPLE_DATA_DIR;
}

namespace {
std::string ErrorBody(const std::string& code, const std::string& text) {
    boost::json::object o{{"Success", "false"}, {"Error", text}, {"ErrorCode", code}};
    return boost::json::serialize(o);
}

constexpr size_t kWorkers = 64;

// The library listens with a backlog of five: of the nine static-data connections opened at once,
// those past the queue are dropped and retried by the client a second later, while the accept
// thread is slow to run. Linux lets a second listen() widen the backlog of the bound socket, which
// the library does not hand out: find it by its port among the process's listening sockets.
void WidenBacklog(int port) {
#ifdef __linux__
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        int fd = -1;
        const std::string name = entry.path().filename().string();
        auto [end, parsed] = std::from_chars(name.data(), name.data() + name.size(), fd);
        if (parsed != std::errc() || end != name.data() + name.size()) continue;
        int listening = 0;
        socklen_t size = sizeof listening;
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
        int bound = -1;
        if (address.ss_family == AF_INET) bound = ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        else if (address.ss_family == AF_INET6) bound = ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
        if (bound == port) ::listen(fd, SOMAXCONN);
    }
#else
    (void)port;
#endif
}

}  // namespace

struct SampleServerRoutes {
    static void Post(SampleServer& s, const httplib::Request& req, httplib::Response& res) {
        const std::string& path = req.path;
        const std::string& service = s.options_.servicePath;
        if (path.rfind(service, 0) != 0) {
            res.status = 404;
            return;
        }
        std::string endpoint = path.substr(service.size());
        if (!endpoint.empty() && endpoint.front() == '/') endpoint.erase(0, 1);
        if (!req.has_file("data")) {
            res.status = 400;
            res.set_content(ErrorBody("BAD_REQUEST", "Missing data section"), "application/json");
            return;
        }
        const std::string data = req.get_file_value("data").content;
        // Every signed request must carry the hash of its data and the shared salt.
        std::string hash = req.has_file("hash") ? req.get_file_value("hash").content : "";
        if (hash != engine::crypto::Md5Hex(data + s.options_.requestSalt)) {
            res.status = 403;
            res.set_content(ErrorBody("WRONG_HASH", "Request signature is not valid"), "application/json");
            return;
        }
        boost::system::error_code ec;
        boost::json::value parsed = boost::json::parse(data, ec);
        if (ec || !parsed.is_object()) {
            res.status = 400;
            res.set_content(ErrorBody("BAD_REQUEST", "Data is not a JSON object"), "application/json");
            return;
        }
        std::lock_guard lock(s.mutex_);
        ++s.counts_[endpoint];
        auto it = s.handlers_.find(endpoint);
        if (it == s.handlers_.end()) {
            res.status = 404;
            res.set_content(ErrorBody("UNKNOWN_ENDPOINT", "The sample server does not serve " + endpoint),
                            "application/json");
            return;
        }
        SampleAnswer answer = it->second(parsed.as_object(), s);
        if (s.stateFile_) s.stateFile_->Save(s.state_);  // before the client hears of the change
        res.status = answer.status;
        res.set_content(answer.body, "application/json; charset=utf-8");
    }

    static void Get(SampleServer& s, const httplib::Request& req, httplib::Response& res) {
        if (ServeBundle(s, req, res)) return;  // the content-bundle folder (GET and HEAD)
        const std::string& service = s.options_.servicePath;
        std::string path = req.path;
        if (path.rfind(service, 0) == 0) {
            std::string endpoint = path.substr(service.size());
            // Static data: one file per endpoint ("MakeCardTypes.do" -> static/MakeCardTypes.do.json).
            if (endpoint.find('/') == std::string::npos && endpoint.find("..") == std::string::npos &&
                !endpoint.empty()) {
                std::string body = s.ReadDataFile(std::filesystem::path("static") / (endpoint + ".json"));
                std::lock_guard lock(s.mutex_);
                ++s.counts_[endpoint];
                if (!body.empty()) {
                    res.set_content(body, "application/json; charset=utf-8");
                    return;
                }
            }
        }
        res.status = 404;
    }
};

SampleServer::SampleServer(SampleServerOptions options) : impl_(std::make_unique<Impl>()), options_(std::move(options)) {
    if (options_.dataDir.empty()) options_.dataDir = DefaultSampleDataDir();
    if (!options_.stateFolder.empty()) {
        stateFile_ = std::make_unique<SampleStateFile>(options_.stateFolder);
        state_ = stateFile_->Load();
    }
    RegisterSampleEndpoints(*this);
    // A kept-alive connection holds its worker until the client closes it or it idles out (seconds).
    // The client opens one per request in flight (nine static-data GETs, ten size queries), so the
    // library's default of eight workers on a small machine would leave requests queued behind idle
    // connections; a real server is not that narrow.
    impl_->http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // The library writes an answer's head and body apart; without this the body can wait out the
    // client's delayed acknowledgement (some 40 ms), which no real server adds to an exchange.
    impl_->http.set_tcp_nodelay(true);
    impl_->http.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        WaitLatency();
        SampleServerRoutes::Post(*this, req, res);
        ++answered_;
    });
    // GET routes take HEAD requests too.
    impl_->http.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        WaitLatency();
        SampleServerRoutes::Get(*this, req, res);
        ++answered_;
    });
}

SampleServer::~SampleServer() { Stop(); }

void SampleServer::WaitLatency() const {
    if (options_.latencyMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(options_.latencyMs));
}

bool SampleServer::Start() {
    if (thread_.joinable()) return true;
    int port = options_.port;
    if (port == 0) port = impl_->http.bind_to_any_port(options_.host);
    else if (!impl_->http.bind_to_port(options_.host, port)) port = -1;
    if (port <= 0) {
        engine::Log::Write("Sample server: cannot listen on " + options_.host + ":" + std::to_string(options_.port));
        return false;
    }
    port_ = port;
    WidenBacklog(port);
    thread_ = std::thread([this] { impl_->http.listen_after_bind(); });
    // The socket already listens, so early connections queue; wait briefly for the accept loop.
    for (int i = 0; i < 200 && !impl_->http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
}

void SampleServer::Stop() {
    if (!thread_.joinable()) return;
    impl_->http.stop();
    thread_.join();
}

std::string SampleServer::baseUrl() const { return "http://" + options_.host + ":" + std::to_string(port_); }

void SampleServer::OnPost(const std::string& endpoint, PostHandler handler) {
    std::string key = endpoint;
    if (!key.empty() && key.front() == '/') key.erase(0, 1);
    handlers_[key] = std::move(handler);
}

std::string SampleServer::ReadDataFile(const std::filesystem::path& relative) const {
    std::ifstream in(options_.dataDir / relative, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int SampleServer::RequestCount(const std::string& endpoint) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(endpoint);
    return it == counts_.end() ? 0 : it->second;
}

}  // namespace Kestrune::Tools
