// The sample server keeps its players in the data folder after every change: a server (or the
// client that runs it) killed without a clean stop loses nobody, the file is owner-only, and a save
// that fails leaves the previous file whole.
#include "tools/sample-server/SampleStateFile.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <boost/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/crypto/Md5.h"
#include "engine/log/Log.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tools/sample-server/SampleServer.h"

namespace {

namespace json = boost::json;
using Kestrune::Tools::SampleServer;
using Kestrune::Tools::SampleStateFile;

constexpr const char* kRequestSalt = "Rq7Vb2Nx9Kd4Pw6Hs3Ty";

::mode_t ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Opens the umask wide so that the modes seen are the ones the code asked for.
class OpenUmask {
public:
    OpenUmask() : previous_(::umask(0)) {}
    ~OpenUmask() { ::umask(previous_); }

private:
    ::mode_t previous_;
};

// Files may grow to `bytes` at most while it lives: a larger write fails (EFBIG) instead of
// killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : signal_(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, signal_);
    }

private:
    rlimit previous_{};
    sighandler_t signal_;
};

class SampleStateFileTest : public ::testing::Test {
protected:
    std::unique_ptr<SampleServer> Server() {
        Kestrune::Tools::SampleServerOptions options;
        options.requestSalt = kRequestSalt;
        options.loginSalt = "Tq4Wz8Lm2Xc6R";
        options.stateFolder = dir.Path();
        auto server = std::make_unique<SampleServer>(options);
        EXPECT_TRUE(server->Start());
        return server;
    }

    // A signed POST; the "data" object of the answer (empty when it is not one).
    static json::object Post(const SampleServer& server, const std::string& endpoint, const json::object& data) {
        const std::string text = json::serialize(data);
        httplib::Client client("127.0.0.1", server.port());
        httplib::MultipartFormDataItems items{{"data", text, "", "application/json"},
                                              {"hash", engine::crypto::Md5Hex(text + kRequestSalt), "", "text/plain"}};
        auto result = client.Post("/Skarvel/" + endpoint, items);
        if (!result || result->status != 200) return {};
        boost::system::error_code ec;
        json::value answer = json::parse(result->body, ec);
        return !ec && answer.is_object() ? answer.as_object() : json::object{};
    }
    static bool NewPlayer(const SampleServer& server, const std::string& device, const std::string& name) {
        json::object answer =
            Post(server, "api/Login", {{"deviceID", device}, {"newPlayer", true}, {"PlayerName", name}, {"Type", "FAST"}});
        return answer.contains("Success") && answer.at("Success") == "true";
    }
    static bool Knows(const SampleServer& server, const std::string& device) {
        json::object answer = Post(server, "api/PreLogin", {{"deviceID", device}});
        return answer.contains("HasCharacter") && answer.at("HasCharacter") == true;
    }

    std::filesystem::path File() const { return dir / SampleStateFile::kFile; }
    std::size_t EntriesInFolder() const {
        return std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator{});
    }

    storage_test::TempDir dir;
};

TEST_F(SampleStateFileTest, ANewPlayerIsSavedBeforeTheAnswerSoARunningServerCanBeLostAnyTime) {
    auto first = Server();
    ASSERT_FALSE(Knows(*first, "device-1"));
    ASSERT_TRUE(NewPlayer(*first, "device-1", "Odin"));

    // The first server is never stopped: a second one on the same folder already knows the player.
    auto second = Server();
    EXPECT_TRUE(Knows(*second, "device-1"));
    EXPECT_FALSE(Knows(*second, "device-2"));
    EXPECT_EQ(EntriesInFolder(), 1u) << "only the state file: its temporary was renamed into place";
}

TEST_F(SampleStateFileTest, TheStateFileIsOwnerOnlyAlsoWhenItReplacesAWiderOne) {
    OpenUmask umask;
    {
        auto server = Server();
        ASSERT_TRUE(NewPlayer(*server, "device-1", "Odin"));
        EXPECT_EQ(ModeOf(File()), 0600u);
    }
    ::chmod(File().c_str(), 0644);  // as an earlier build left it
    auto server = Server();
    ASSERT_TRUE(NewPlayer(*server, "device-2", "Thor"));
    EXPECT_EQ(ModeOf(File()), 0600u);
    EXPECT_TRUE(Knows(*Server(), "device-1"));
}

TEST_F(SampleStateFileTest, AFailedSaveLeavesTheOldFileWholeAndTheNextChangeSavesEverything) {
    auto server = Server();
    ASSERT_TRUE(NewPlayer(*server, "device-1", "Odin"));
    const std::string before = storage_test::ReadFile(File());
    {
        FileSizeLimit limit(before.size());  // the larger state after a second player cannot be written
        engine::LogCapture log;
        EXPECT_TRUE(NewPlayer(*server, "device-2", "Thor")) << "the server goes on from memory";
        EXPECT_TRUE(log.Contains("could not be saved")) << "the failure is logged";
    }
    EXPECT_EQ(storage_test::ReadFile(File()), before);
    EXPECT_EQ(EntriesInFolder(), 1u) << "no temporary file is left behind";
    EXPECT_FALSE(Knows(*Server(), "device-2"));

    ASSERT_TRUE(NewPlayer(*server, "device-3", "Freya"));
    auto restarted = Server();
    for (const char* device : {"device-1", "device-2", "device-3"}) EXPECT_TRUE(Knows(*restarted, device)) << device;
}

TEST_F(SampleStateFileTest, ADamagedFileIsLoggedAndTheServerStartsWithoutPlayers) {
    storage_test::WriteFile(File(), R"({"login": {"devices")");
    engine::LogCapture log;
    auto server = Server();
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_FALSE(Knows(*server, "device-1"));
    EXPECT_TRUE(NewPlayer(*server, "device-1", "Odin"));
    EXPECT_TRUE(Knows(*Server(), "device-1"));
}

}  // namespace
