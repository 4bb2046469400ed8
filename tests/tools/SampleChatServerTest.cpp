// The sample chat server relays messages between logged-in clients, under the names it knows.
#include "tools/chat-server/SampleChatServer.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

#include "engine/net/LineSocket.h"
#include "tests/support/TestApp.h"

using Kestrune::Tools::ChatIdentity;
using Kestrune::Tools::SampleChatOptions;
using Kestrune::Tools::SampleChatServer;

namespace {

class SampleChatServerTest : public ::testing::Test {
protected:
    // The default is read from SampleChatOptions itself, so tests run with the server's normal
    // queue limit unless a derived fixture passes another.
    explicit SampleChatServerTest(size_t maxQueuedBytes = SampleChatOptions{}.maxQueuedBytes) {
        SampleChatOptions options;
        options.maxQueuedBytes = maxQueuedBytes;
        // A login passes when the device is "device-" followed by the player's ID: player "1" on
        // "device-1" becomes "Player1", while player "1" on "device-9" gets no identity.
        options.verify = [](const Kestrune::ChatLoginData& login) -> std::optional<ChatIdentity> {
            if (login.deviceID != "device-" + login.playerID) return std::nullopt;
            return ChatIdentity{"Player" + login.playerID, "avatar_1"};
        };
        server = std::make_unique<SampleChatServer>(options);
        // A constructor cannot use the ASSERT forms, which return from the function, so a failed
        // start is recorded and the test goes on.
        EXPECT_TRUE(server->Start());
    }

    // Polls ReadLine while the app loop runs. The outcome of the wait is not checked here; without
    // a line, the caller's own comparison fails.
    std::string Next(engine::net::LineSocket& s) {
        std::string line;
        app.RunUntilLoopback([&] { return s.ReadLine(line); });
        return line;
    }
    // Consumes the greeting before sending the login, so the next line the caller reads is the
    // answer to that login. Player and device are pasted in without JSON escaping and must be
    // plain text.
    void Open(engine::net::LineSocket& s, const std::string& player, const std::string& device) {
        s.Connect(server->host(), server->port(), 5);
        EXPECT_EQ(Next(s), R"({"Action":"DO_LOGIN"})");
        s.WriteLine(R"({"Action":"LOGIN","deviceID":")" + device + R"(","email":"","passHash":"","playerID":")" + player + "\"}");
    }

    // Declared before the app, so it is destroyed after it.
    std::unique_ptr<SampleChatServer> server;
    engine::testing::TestApp app;
};

TEST_F(SampleChatServerTest, RelaysAMessageToEveryLoggedInClientUnderTheSendersKnownName) {
    engine::net::LineSocket odin, thor;
    Open(odin, "1", "device-1");
    EXPECT_EQ(Next(odin), R"({"Action":"LOGIN_ALRIGHT"})");
    Open(thor, "2", "device-2");
    EXPECT_EQ(Next(thor), R"({"Action":"LOGIN_ALRIGHT"})");

    thor.WriteLine(R"({"Action":"SHOW_CHANNELS"})");
    EXPECT_EQ(Next(thor), R"({"Action":"AVALIABLE_CHANNELS","Channels":["EN","RU","DE","FR"]})");

    odin.WriteLine(R"({"Channel":"XX","Message":"nowhere"})");  // not a channel: dropped
    // The sender claims to be "Admin", but both clients must see Player1, the name from the login.
    // This must also be the first line each of them reads, which shows that the "XX" message went
    // nowhere and that the channel list went only to the client that asked.
    odin.WriteLine(R"({"Channel":"EN","Message":"hail","FromPlayer":"Admin"})");
    for (auto* s : {&odin, &thor}) {
        std::string line = Next(*s);
        EXPECT_NE(line.find(R"("FromPlayer":"Player1")"), std::string::npos) << line;
        EXPECT_NE(line.find(R"("FromPlayerID":"1")"), std::string::npos) << line;
        EXPECT_NE(line.find(R"("Message":"hail")"), std::string::npos) << line;
    }
}

TEST_F(SampleChatServerTest, ALoginThatDoesNotCheckOutEndsTheLinkAndNothingIsRelayedFromIt) {
    engine::net::LineSocket odin, forger;
    Open(odin, "1", "device-1");
    EXPECT_EQ(Next(odin), R"({"Action":"LOGIN_ALRIGHT"})");
    forger.Connect(server->host(), server->port(), 5);
    EXPECT_EQ(Next(forger), R"({"Action":"DO_LOGIN"})");
    // Sent before any login. Odin is already logged in and would receive it if it were relayed.
    forger.WriteLine(R"({"Channel":"EN","Message":"before login"})");
    forger.WriteLine(R"({"Action":"LOGIN","deviceID":"device-9","playerID":"1"})");
    // Waiting for the close makes sure the server has dealt with this link before Odin speaks;
    // otherwise a wrongly relayed line could just be late.
    EXPECT_TRUE(app.RunUntilLoopback([&] { return forger.state() == engine::net::LineSocketState::Closed; }));

    odin.WriteLine(R"({"Channel":"EN","Message":"mine"})");
    EXPECT_NE(Next(odin).find(R"("Message":"mine")"), std::string::npos);  // the first line it gets
}

// The server logs from its own thread.
class ThreadSafeLog {
public:
    // SetSink hands back the sink it replaces, which is kept for the destructor. The line arrives
    // as a view, so its text is copied into the list.
    ThreadSafeLog() {
        previous_ = engine::Log::SetSink([this](std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    // The old sink returns before the mutex and the list are destroyed, because the lambda uses
    // both through this object.
    ~ThreadSafeLog() { engine::Log::SetSink(std::move(previous_)); }
    bool Contains(std::string_view fragment) {
        std::lock_guard lock(mutex_);
        for (const auto& l : lines_)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::Log::Sink previous_;
};

class SampleChatServerQueueTest : public SampleChatServerTest {
protected:
    // 65536 bytes hold one relayed message of about 60000 characters but not two, so a client that
    // stops reading soon reaches the limit.
    SampleChatServerQueueTest() : SampleChatServerTest(64 * 1024) {}
};

TEST_F(SampleChatServerQueueTest, AClientThatStopsReadingIsDroppedOnceItsQueueIsFullAndOthersAreStillServed) {
    ThreadSafeLog log;
    namespace asio = boost::asio;
    asio::io_context io;
    // A bare socket reads only when told to, which lets the test stop reading after the login.
    asio::ip::tcp::socket slow(io);
    slow.open(asio::ip::tcp::v4());
    // Needs an open socket and comes before the connect, so that the small buffer already applies
    // when the connection is made.
    slow.set_option(asio::socket_base::receive_buffer_size(4096));  // fills at once once it stops reading
    slow.connect({asio::ip::make_address(server->host()), server->port()});
    asio::streambuf in;
    asio::read_until(slow, in, '\n');
    asio::write(slow, asio::buffer(std::string(R"({"Action":"LOGIN","deviceID":"device-7","playerID":"7"})") + "\n"));
    // The login must be confirmed before the flood starts, or this client would not yet be among
    // the receivers. The buffer still holds the greeting, which does not contain this text.
    asio::read_until(slow, in, "LOGIN_ALRIGHT");

    engine::net::LineSocket odin;
    Open(odin, "1", "device-1");
    EXPECT_EQ(Next(odin), R"({"Action":"LOGIN_ALRIGHT"})");
    const std::string message = R"({"Channel":"EN","Message":")" + std::string(60000, 'x') + "\"}";
    const int count = 200;  // 12 MB: far more than the socket buffers hold
    int echoed = 0;
    // Odin reads each echo before sending the next message, so its own queue stays short while the
    // slow client's grows.
    for (int i = 0; i < count; ++i) {
        odin.WriteLine(message);
        if (Next(odin).find("\"FromPlayerID\":\"1\"") != std::string::npos) ++echoed;
    }
    EXPECT_EQ(echoed, count);  // the reader that keeps up is served throughout

    // The slow reader gets what was already on its way, then the end of its link.
    slow.non_blocking(true);
    size_t received = 0;
    boost::system::error_code ec;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char buffer[65536];
    // Reads without blocking until the link ends. The deadline turns a link that is never closed
    // into a failure instead of a hang.
    while (std::chrono::steady_clock::now() < deadline) {
        received += slow.read_some(asio::buffer(buffer), ec);
        if (ec == asio::error::would_block) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else if (ec) break;
    }
    // A closed link can show as an orderly end or as a reset, so both count. Running out of time
    // leaves neither and fails here.
    EXPECT_TRUE(ec == asio::error::eof || ec == asio::error::connection_reset) << ec.message();
    // A message is 60029 bytes, so 200 make 12005800; the slow client must have received less than
    // half of that.
    EXPECT_LT(received, size_t(count) * message.size() / 2);
    EXPECT_TRUE(log.Contains("dropped a client that fell behind"));
}

}  // namespace
