#include "tools/sample-server/SampleServer.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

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
    impl_->http.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        SampleServerRoutes::Post(*this, req, res);
    });
    impl_->http.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        SampleServerRoutes::Get(*this, req, res);
    });
}

SampleServer::~SampleServer() { Stop(); }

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
