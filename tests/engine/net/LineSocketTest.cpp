// engine::net::LineSocket against the loopback TestChatServer, frame by frame.
#include "engine/net/LineSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/TestChatServer.h"

using engine::net::LineSocket;
using engine::net::LineSocketState;
using engine::testing::TestChatServer;
using net_test::StepUntil;

namespace {

// Steps frames until a LineSocket's state, its buffered byte count or the server's record reaches
// an expected point, then checks the lines and errors. Frames move bytes from the network into the
// socket's buffer, and ReadLine takes them out one whole line at a time, so bufferedBytes() tells
// what has arrived but is unread. The server is declared first and thus outlives the app and the
// socket. Tests that need an open connection begin with ConnectToServer.
class LineSocketTest : public ::testing::Test {
protected:
    void ConnectToServer() {
        socket.Connect(server.host(), server.port(), 10.0);
        // The client can see the connection open before the server has registered it, and a send
        // from the server needs that client, so both sides are awaited.
        ASSERT_TRUE(StepUntil(app, [&] { return socket.isConnected() && server.ClientCount() == 1; }))
            << socket.error();
    }
    std::vector<std::string> ReadAll() {
        std::vector<std::string> lines;
        for (std::string line; socket.ReadLine(line);) lines.push_back(line);
        return lines;
    }

    TestChatServer server;
    engine::testing::TestApp app;
    LineSocket socket;
};

TEST_F(LineSocketTest, PartialLinesWaitAndOneWriteMaySplitIntoSeveralLines) {
    ConnectToServer();
    const std::string first = R"({"Action":"DO_)";
    const std::string rest = "LOGIN\"}\r\n{\"Action\":\"LOGIN_ALRIGHT\"}\n{\"Message\":\"\xC3\xA5\"}\n{\"Ch";
    server.SendRaw(first);
    // Waiting for the byte count proves that the text has arrived, so the false from ReadLine
    // below means an unfinished line and not an empty buffer.
    ASSERT_TRUE(StepUntil(app, [&] { return socket.bufferedBytes() == first.size(); }));
    std::string line;
    EXPECT_FALSE(socket.ReadLine(line));

    server.SendRaw(rest);
    // The sum holds because the failed ReadLine consumed nothing.
    ASSERT_TRUE(StepUntil(app, [&] { return socket.bufferedBytes() == first.size() + rest.size(); }));
    // Lines may end in CR LF or in LF alone, and neither ending is part of what ReadLine returns.
    EXPECT_EQ(ReadAll(), (std::vector<std::string>{R"({"Action":"DO_LOGIN"})", R"({"Action":"LOGIN_ALRIGHT"})",
                                                  "{\"Message\":\"\xC3\xA5\"}"}));
    EXPECT_EQ(socket.bufferedBytes(), 4u);  // the start of the next line waits
}

TEST_F(LineSocketTest, ConnectToAClosedPortEndsInErrorWithoutBlockingTheFrame) {
    socket.Connect("127.0.0.1", net_test::ClosedPort(), 10.0);
    EXPECT_EQ(socket.state(), LineSocketState::Connecting);  // Connect returned before any answer

    ASSERT_TRUE(StepUntil(app, [&] { return socket.state() != LineSocketState::Connecting; }));
    EXPECT_EQ(socket.state(), LineSocketState::Error);
    EXPECT_FALSE(socket.error().empty());
    EXPECT_FALSE(socket.WriteLine(R"({"Action":"PING"})"));
}

TEST_F(LineSocketTest, ConnectTimesOutOnFrameTime) {
    // A listener whose accept queue is full drops further handshakes, so that connect hangs.
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor full(io, {boost::asio::ip::make_address("127.0.0.1"), 0}, true);
    // Nothing calls accept on this listener, so the connection of queued stays in the shortened
    // queue and fills it.
    full.listen(0);
    LineSocket queued;
    queued.Connect("127.0.0.1", full.local_endpoint().port(), 10.0);
    ASSERT_TRUE(StepUntil(app, [&] { return queued.isConnected(); })) << queued.error();

    socket.Connect("127.0.0.1", full.local_endpoint().port(), 0.5);
    // Measured on the app's clock: 0.4 s is short of the 0.5 s limit, and the further 0.2 s makes
    // 0.6 s and passes it.
    app.Advance(0.4);
    EXPECT_EQ(socket.state(), LineSocketState::Connecting);
    app.Advance(0.2);
    EXPECT_EQ(socket.state(), LineSocketState::Error);
    EXPECT_NE(socket.error().find("timed out"), std::string::npos) << socket.error();
}

TEST_F(LineSocketTest, WritesReachTheServerIncludingThoseQueuedWhileConnecting) {
    socket.Connect("localhost", server.port(), 10.0);
    // Accepted before the connection stands; the line is kept and goes out ahead of the two
    // written later, as the order below shows.
    ASSERT_TRUE(socket.WriteLine(R"({"Action":"PING"})"));
    ASSERT_TRUE(StepUntil(app, [&] { return socket.isConnected(); })) << socket.error();
    ASSERT_TRUE(socket.WriteLine(R"({"Action":"SHOW_CHANNELS"})"));
    ASSERT_TRUE(socket.WriteLine("{\"Channel\":\"EN\",\"Message\":\"Hej \xC3\xA5\"}"));

    // A write goes out when the one before it has completed, which a later frame sees.
    ASSERT_TRUE(StepUntil(app, [&] { return server.ReceivedLines().size() >= 3; }));
    EXPECT_EQ(server.ReceivedLines(), (std::vector<std::string>{R"({"Action":"PING"})", R"({"Action":"SHOW_CHANNELS"})",
                                                               "{\"Channel\":\"EN\",\"Message\":\"Hej \xC3\xA5\"}"}));
}

TEST_F(LineSocketTest, PeerCloseMovesToClosedAndKeepsTheLinesThatArrived) {
    ConnectToServer();
    server.SendLine(R"({"Action":"AVALIABLE_CHANNELS","Channels":["EN"]})");
    server.SendRaw("last words");
    server.CloseClient(0);

    ASSERT_TRUE(StepUntil(app, [&] { return socket.state() == LineSocketState::Closed; })) << socket.error();
    // The second text had no line ending. Once the peer has closed nothing can complete it, so the
    // rest of the buffer is handed out as a last line.
    EXPECT_EQ(ReadAll(), (std::vector<std::string>{R"({"Action":"AVALIABLE_CHANNELS","Channels":["EN"]})", "last words"}));
    EXPECT_FALSE(socket.WriteLine(R"({"Action":"PING"})"));
}

TEST_F(LineSocketTest, LineOverTheLimitClosesWithAnErrorInsteadOfGrowing) {
    ConnectToServer();
    // The oversized part has no line ending, so the limit has to act on text still waiting for
    // one.
    server.SendRaw("{\"ok\":1}\n" + std::string(LineSocket::kMaxLineBytes + 100, 'x'));

    ASSERT_TRUE(StepUntil(app, [&] { return socket.state() == LineSocketState::Error; }));
    EXPECT_NE(socket.error().find("longer than"), std::string::npos) << socket.error();
    // The complete first line is discarded too, unlike after an orderly close by the peer.
    EXPECT_EQ(socket.bufferedBytes(), 0u);
}

TEST_F(LineSocketTest, AFloodFasterThanTheReaderStaysBoundedAndLosesNoLine) {
    ConnectToServer();
    // 24 MiB of short lines, six times what the socket may hold unread.
    const std::string line(99, 'x');
    // 25165824 bytes in lines of 100 bytes, newline included, make 251658 lines.
    const size_t lines = (size_t(24) << 20) / (line.size() + 1);
    std::string flood;
    flood.reserve(lines * (line.size() + 1));
    for (size_t i = 0; i < lines; ++i) flood.append(line).push_back('\n');
    server.SendRaw(flood);
    flood.clear();

    const size_t bound = LineSocket::kMaxBufferedBytes + 16384;  // one network read over
    size_t most = 0, read = 0;
    ASSERT_TRUE(StepUntil(app, [&] {
        // Sampled before this frame's reads take anything out, so that the peak is caught.
        most = std::max(most, socket.bufferedBytes());
        // A slow reader: a few lines a frame.
        std::string got;
        // 2000 lines are about 200 kB, so the whole flood takes at least 126 frames and unread
        // data piles up in between.
        for (int i = 0; i < 2000 && socket.ReadLine(got); ++i) {
            EXPECT_EQ(got.size(), line.size());
            ++read;
        }
        return read == lines;
    }, 200000)) << read << " of " << lines;
    EXPECT_LE(most, bound);
    EXPECT_GT(most, LineSocket::kMaxBufferedBytes / 2) << "the flood did fill the buffer";
    EXPECT_TRUE(socket.isConnected());
}

TEST_F(LineSocketTest, CloseDropsUnreadLinesAndAllowsAReconnect) {
    ConnectToServer();
    server.SendLine("one");
    ASSERT_TRUE(StepUntil(app, [&] { return socket.bufferedBytes() > 0; }));
    // A local Close throws away what was not read, whereas a close by the peer leaves it readable.
    socket.Close();
    EXPECT_EQ(socket.state(), LineSocketState::Closed);
    EXPECT_EQ(ReadAll(), std::vector<std::string>{});

    socket.Connect(server.host(), server.port(), 10.0);
    // The server's count still includes the first connection, so the new client has index 1, which
    // SendLine is given below.
    ASSERT_TRUE(StepUntil(app, [&] { return socket.isConnected() && server.ClientCount() == 2; }));
    server.SendLine("two", 1);
    ASSERT_TRUE(StepUntil(app, [&] { return socket.bufferedBytes() > 0; }));
    EXPECT_EQ(ReadAll(), std::vector<std::string>{"two"});
}

TEST(LineSocketLifetimeTest, SocketThatOutlivesItsApplicationIsClosed) {
    TestChatServer server;
    // Declared outside the block, so the app ends while the connection is open. The socket must
    // then read Closed without another frame to tell it.
    LineSocket socket;
    {
        engine::testing::TestApp app;
        socket.Connect(server.host(), server.port(), 10.0);
        ASSERT_TRUE(StepUntil(app, [&] { return socket.isConnected(); })) << socket.error();
    }
    EXPECT_EQ(socket.state(), LineSocketState::Closed);
    EXPECT_FALSE(socket.WriteLine("late"));
}

}  // namespace
