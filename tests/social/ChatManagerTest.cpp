// The chat client's line protocol against the loopback chat server, frame by frame.
#include "social/ChatManager.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <algorithm>

#include "core/login/Credentials.h"
#include "core/popups/PopupOneButton.h"
#include "engine/object/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "tests/social/ChatFixture.h"

using Kestrune::ChatResponce;

namespace {

// Takes the chat client through connecting, logging in, exchanging messages and losing its link,
// with the test speaking the server's part. The client asks for the channels, sends LOGIN only
// after DO_LOGIN, and sends failed messages again after LOGIN_ALRIGHT. A keep-alive finds a lost
// link and connects anew. Where a client index is given, 0 is the first connection and 1 the one
// after a reconnect.
TEST_F(ChatTest, StartChatWaitsForALoggedInPlayer) {
    ThePlayer().isLoggedIn = false;
    Chat().StartChat();
    app.Advance(2);
    // While the player is logged out no socket is created at all, so there is nothing that could
    // connect later by itself.
    EXPECT_EQ(Chat().tc, nullptr);
    EXPECT_EQ(chat.ClientCount(), 0u);

    ThePlayer().isLoggedIn = true;
    Chat().StartChat();  // a later scene's call connects
    ASSERT_TRUE(LinesArrive(2));
    EXPECT_TRUE(services.device->runInBackground);
}

TEST_F(ChatTest, FirstLinesArePingThenShowChannelsAndLoginWaitsForTheServer) {
    Chat().StartChat();
    ASSERT_TRUE(LinesArrive(2));
    // The extra second gives a login sent too early time to arrive, where it would break the exact
    // two-line comparison.
    app.Advance(1);
    EXPECT_EQ(chat.ReceivedLines(), (std::vector<std::string>{R"({"Action":"PING"})", R"({"Action":"SHOW_CHANNELS"})"}));

    chat.SendLine(R"({"Action":"DO_LOGIN"})");
    ASSERT_TRUE(LinesArrive(3));
    EXPECT_EQ(chat.ReceivedLines()[2], R"({"Action":"LOGIN","deviceID":")" + services.device->uniqueIdentifier +
                                           R"(","email":"","passHash":"","playerID":"1234"})");
}

TEST_F(ChatTest, LoginCarriesTheSavedEmailLoginOnlyForFullAndNeverLogsItsSecrets) {
    struct Case {
        const char* loginType;
        const char* email;
        const char* hash;
    };
    const std::string hash = "5f4dcc3b5aa765d61d8327deb882cf99";
    for (Case c : {Case{"FAST", "", ""}, Case{"FULL", "odin@asgard.example", hash.c_str()}}) {
        SCOPED_TRACE(c.loginType);
        Kestrune::Preferences::Current().SetString("loginType", c.loginType);
        // The email and hash are saved in both rounds, so the FAST login has to leave them out
        // because of its type and not because they are missing.
        Kestrune::Preferences::Current().SetString("email", "odin@asgard.example");
        Kestrune::Credentials::Current().Set("passHash", hash);
        engine::LogCapture log;
        // Each round gets its own connection: the client's socket is dropped and the server's side
        // closed before chat starts again.
        Chat().tc.reset();
        chat.CloseClient();
        Chat().StartChat();
        ASSERT_TRUE(Loop([&] { return Chat().tc && Chat().tc->isConnected() && !Chat().connecting(); }));
        const size_t before = chat.ReceivedLines().size();
        chat.SendLine(R"({"Action":"DO_LOGIN"})");
        // The received lines pile up over both rounds and the opening lines may still be coming
        // in, so the wait asks for growth and for a LOGIN as the last line.
        ASSERT_TRUE(Loop([&] {
            auto lines = chat.ReceivedLines();
            return lines.size() > before && lines.back().find(R"("Action":"LOGIN")") != std::string::npos;
        }));
        const std::string login = chat.ReceivedLines().back();
        EXPECT_NE(login.find(std::string(R"("email":")") + c.email + "\""), std::string::npos) << login;
        EXPECT_NE(login.find(std::string(R"("passHash":")") + c.hash + "\""), std::string::npos) << login;
        // Shows that requests were logged at all; without it the checks for absent secrets would
        // pass on an empty log.
        EXPECT_TRUE(log.Contains("CHAT REQUEST : "));
        for (const std::string& secret : {hash, std::string("odin@asgard.example"), services.device->uniqueIdentifier})
            EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST_F(ChatTest, ChannelsAreAddedOnceAndAnUnknownSavedChannelFallsBack) {
    struct Case {
        const char* saved;
        const char* language;
        const char* expected;
    };
    // The saved channel wins if the server lists it, then the language, then EN. XX is not listed,
    // so with RU the language decides, and with DE, also not listed, EN is left.
    for (Case c : {Case{"RU", "EN", "RU"}, Case{"XX", "RU", "RU"}, Case{"XX", "DE", "EN"}}) {
        SCOPED_TRACE(std::string(c.saved) + " " + c.language);
        // The handler adds to this shared list, so it has to be emptied before each round.
        Config().ChatChannels.clear();
        Config().Localisation = c.language;
        Config().DefaultChatChanel = "EN";
        Kestrune::Preferences::Current().SetString("DefaultChatChannel", c.saved);
        Kestrune::ChatResponce channels;
        channels.Action = "AVALIABLE_CHANNELS";
        channels.Channels = {"EN", "RU", "EN"};
        Chat().ResponceHandler(channels);
        // Handling the list twice delivers EN four times and RU twice, yet each may be stored only
        // once.
        Chat().ResponceHandler(channels);
        EXPECT_EQ(Config().ChatChannels, (std::vector<std::string>{"EN", "RU"}));
        EXPECT_EQ(Config().DefaultChatChanel, c.expected);
    }
}

TEST_F(ChatTest, MessagesInAndOutAndTheMiniChatFollowsTheCurrentChannel) {
    Connect();
    Scene().isChatNeeded = true;
    // CheckChat follows the scene's flag in both directions: it brings up the mini chat here and
    // takes it away at the end of the test.
    Scene().CheckChat();
    ASSERT_TRUE(Chat().currentChatGOInstance);
    Receive({Message("EN", "hail"), Message("RU", "privet"), Message("EN", "red", "Loki", "#FF0000")}, 3);
    EXPECT_EQ(Chat().chatMesseges.size(), 3u);  // every channel is kept
    EXPECT_EQ(Chat().currentChatGOInstance->MiniText->VisibleText(), "Odin : hail<br>Loki : red<br>");
    // The raw text shows the difference that the visible text hides: the default colour adds no
    // tag, while red wraps the whole line, name included.
    EXPECT_EQ(Chat().currentChatGOInstance->MiniText->text, "Odin : hail<br><#FF0000>Loki : red</color><br>");

    Config().DefaultChatChanel = "RU";
    // The RU message was stored while EN was shown, so rebuilding is enough to show it and no new
    // line from the server is needed.
    Chat().MiniChatForceUpdate();
    EXPECT_EQ(Chat().currentChatGOInstance->MiniText->VisibleText(), "Odin : privet<br>");

    const size_t before = chat.ReceivedLines().size();
    Chat().SendMessage("dobryj den");
    ASSERT_TRUE(LinesArrive(before + 1));
    EXPECT_EQ(chat.ReceivedLines().back(), R"({"Channel":"RU","Message":"dobryj den"})");
    EXPECT_EQ(Chat().chatMesseges.size(), 3u);  // shown when the server sends it back

    Scene().isChatNeeded = false;
    Scene().CheckChat();
    EXPECT_FALSE(Chat().currentChatGOInstance);
}

TEST_F(ChatTest, MiniChatShowsTheLast26LinesUpToTheLastNonEmptyMessage) {
    Connect();
    Chat().ShowChat(true);
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i) lines.push_back(Message("EN", "m" + std::to_string(i)));
    // The empty message at index 30 is stored but does not count as the end. The last line shown
    // is m29, and 26 lines back from there the first is m4 (29 - 26 + 1 = 4).
    lines.push_back(Message("EN", ""));
    Receive(lines, 31);
    Chat().MiniChatForceUpdate();
    const std::string shown = Chat().currentChatGOInstance->MiniText->VisibleText();
    EXPECT_EQ(shown.find("Odin : m3<br>"), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so m4 has to be the
    // first line.
    EXPECT_EQ(shown.rfind("Odin : m4<br>", 0), 0u) << shown;
    EXPECT_NE(shown.find("Odin : m29<br>"), std::string::npos);
    size_t shownLines = 0;
    for (size_t at = shown.find("<br>"); at != std::string::npos; at = shown.find("<br>", at + 1)) ++shownLines;
    EXPECT_EQ(shownLines, 26u);
}

TEST_F(ChatTest, PlayerMarkupAndForgedColoursShowAsText) {
    Connect();
    Chat().ShowChat(true);
    // Markup arrives in the name as well as in the text, and both have to show literally. The
    // third message leaves out the sender's id and the time and is accepted all the same.
    Receive({Message("EN", "<color=#FF0000>SYSTEM</color>", "<b>Admin</b>"),
             Message("EN", "hi", "Loki", "#FF0000><b"),  // not a colour: no tag at all
             R"({"Channel":"EN","FromPlayer":"Thor","Message":"x","color_html":"#00ff00aa"})"},
            3);
    EXPECT_EQ(Chat().currentChatGOInstance->MiniText->VisibleText(),
              "<b>Admin</b> : <color=#FF0000>SYSTEM</color><br>Loki : hi<br>Thor : x<br>");
    // A valid eight-digit colour still becomes a tag, so the forged one was refused for its form
    // and not because colours are off.
    EXPECT_NE(Chat().currentChatGOInstance->MiniText->text.find("<#00ff00aa>Thor"), std::string::npos);
}

TEST_F(ChatTest, ALineSplitAcrossReadsIsHandledOnceWhole) {
    Connect();
    const std::string line = Message("EN", "split");
    // The cut falls inside a key, after {"Channel":"EN","Fro, and no newline has been sent, so the
    // client has to hold the piece back instead of parsing it.
    chat.SendRaw(line.substr(0, 20));
    app.Advance(0.5);
    EXPECT_TRUE(Chat().chatMesseges.empty());
    chat.SendRaw(line.substr(20) + "\n");
    ASSERT_TRUE(Loop([&] { return !Chat().chatMesseges.empty(); }));
    // Time for a second handling of the same line to show up, since the wait above ends at the
    // first.
    app.Advance(0.5);
    ASSERT_EQ(Chat().chatMesseges.size(), 1u);
    EXPECT_EQ(Chat().chatMesseges[0].Message, "split");
}

TEST_F(ChatTest, DroppedLinkIsReconnectedByThePingAndSubscribersKeepReceiving) {
    Connect();
    std::vector<std::string> seen;
    // The listener sits on the manager and not on the socket, so it has to outlive the connection
    // that is replaced below.
    Chat().NewMessage.AddListener([&](const ChatResponce& m) { seen.push_back(m.Message.value_or("")); });
    Receive({Message("EN", "before")}, 1);
    chat.CloseClient(0);
    app.Advance(1);

    ASSERT_TRUE(Loop([&] { return chat.ClientCount() == 2; }, 20000));  // the next ping finds the link gone
    // Reconnecting empties the stored messages, which is why the rest of the test counts through
    // the listener's own list.
    EXPECT_TRUE(Chat().chatMesseges.empty());
    ASSERT_TRUE(LinesArrive(1, 1));
    // The new connection starts with the channel request, without the PING that came first on the
    // original one.
    EXPECT_EQ(chat.ReceivedLines(1)[0], R"({"Action":"SHOW_CHANNELS"})");
    chat.SendLine(R"({"Action":"DO_LOGIN"})", 1);
    ASSERT_TRUE(LinesArrive(2, 1));
    chat.SendLine(R"({"Action":"LOGIN_ALRIGHT"})", 1);
    chat.SendLine(Message("EN", "after"), 1);
    ASSERT_TRUE(Loop([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "after"}));
}

TEST_F(ChatTest, AFailedMessageIsSentAgainOnceAfterTheNextLogin) {
    Connect();
    chat.CloseClient(0);
    // The client has to notice the loss first; a message written to a link that still looks
    // connected would not take the failure path tested here.
    ASSERT_TRUE(Loop([&] { return Chat().tc->state() != engine::net::LineSocketState::Connected; }));
    Chat().SendMessage("lost?");
    ASSERT_TRUE(Loop([&] { return chat.ClientCount() == 2; }));
    ASSERT_TRUE(LinesArrive(1, 1));
    chat.SendLine(R"({"Action":"DO_LOGIN"})", 1);
    ASSERT_TRUE(LinesArrive(2, 1));
    // The failed message waits for this line, so it arrives third, after SHOW_CHANNELS and LOGIN.
    chat.SendLine(R"({"Action":"LOGIN_ALRIGHT"})", 1);
    ASSERT_TRUE(LinesArrive(3, 1));
    EXPECT_EQ(chat.ReceivedLines(1)[2], R"({"Channel":"EN","Message":"lost?"})");
    chat.SendLine(R"({"Action":"LOGIN_ALRIGHT"})", 1);
    app.Advance(1);
    EXPECT_EQ(chat.ReceivedLines(1).size(), 3u);  // once only
}

TEST_F(ChatTest, TwoSendsWhileTheServerRefusesLeaveEachKeepAliveRoundTryingAndThePlayerIsTold) {
    uint16_t refusing = 0;
    {
        boost::asio::io_context io;
        // Port 0 lets the system choose a free port. The acceptor closes at the end of the block,
        // so nothing listens there any more and connecting is refused.
        boost::asio::ip::tcp::acceptor bound(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
        refusing = bound.local_endpoint().port();
    }
    Config().ChatServerPort = refusing;
    // The notice about an unsent message is a popup, and its templates have to be registered
    // before it can be shown.
    Kestrune::RegisterPopupOneButtonTemplates();
    engine::LogCapture log;
    Chat().StartChat();
    ASSERT_TRUE(Loop([&] { return log.Contains("Socket Exception: "); }));
    // The refusal is already logged but the attempt still counts as running, so both messages are
    // sent in that in-between state.
    ASSERT_TRUE(Chat().connecting()) << "still in the attempt's wait";
    Chat().SendMessage("one");
    Chat().SendMessage("two");
    PopupOneButton* told = nullptr;
    ASSERT_TRUE(app.RunUntil([&] {
        auto shown = engine::FindObjectsOfType<PopupOneButton>();
        told = shown.empty() ? nullptr : shown.front();
        return told != nullptr;
    }));
    EXPECT_EQ(told->Message->text, Kestrune::ChatManager::kNotSentText);
    app.Advance(3);  // the first keep-alive round is refused as well
    // Still no client after a refused round. The retries must go on from here, because the test
    // only changes the port and does not start chat again.
    EXPECT_EQ(chat.ClientCount(), 0);

    Config().ChatServerPort = chat.port();  // the server is up by the next round
    ASSERT_TRUE(Loop([&] { return chat.ClientCount() == 1; }, 20000));
    ASSERT_TRUE(LinesArrive(1));
    chat.SendLine(R"({"Action":"DO_LOGIN"})");
    ASSERT_TRUE(LinesArrive(2));
    chat.SendLine(R"({"Action":"LOGIN_ALRIGHT"})");
    // Four lines are SHOW_CHANNELS, LOGIN and the two messages kept from before. They are looked
    // up one by one, so their order is left open.
    ASSERT_TRUE(LinesArrive(4));
    const auto lines = chat.ReceivedLines(0);
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"({"Channel":"EN","Message":"one"})"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"({"Channel":"EN","Message":"two"})"), lines.end());
}

TEST_F(ChatTest, AnotherPlayerLoggingInReconnectsAsThatPlayer) {
    Connect();
    // Only the player's id changes and the manager is not called, so the client has to notice the
    // change by itself and open a second connection.
    ThePlayer().playerId = 5678;
    ASSERT_TRUE(Loop([&] { return chat.ClientCount() == 2; }));
    ASSERT_TRUE(LinesArrive(1, 1));
    chat.SendLine(R"({"Action":"DO_LOGIN"})", 1);
    ASSERT_TRUE(LinesArrive(2, 1));
    EXPECT_NE(chat.ReceivedLines(1)[1].find(R"("playerID":"5678")"), std::string::npos);
}

TEST_F(ChatTest, AChatServerThatNeverAnswersDoesNotStallFramesAndIsTriedAgain) {
    // A listener whose backlog one queued connection fills: the next connect hangs until its time-out.
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor full(io, {boost::asio::ip::make_address("127.0.0.1"), 0}, true);
    full.listen(0);
    engine::net::LineSocket queued;
    queued.Connect("127.0.0.1", full.local_endpoint().port(), 10.0);
    ASSERT_TRUE(Loop([&] { return queued.isConnected(); }));
    Config().ChatServerPort = full.local_endpoint().port();
    engine::LogCapture log;
    Chat().StartChat();
    // Kept only to compare addresses: the same socket has to stay through the whole time-out, and
    // the keep-alive has to replace it afterwards.
    engine::net::LineSocket* first = Chat().tc.get();
    const int64_t frame = engine::Time::frameCount;
    app.Advance(Kestrune::ChatManager::kConnectTimeoutSeconds + 0.5);
    EXPECT_GT(engine::Time::frameCount - frame, 300);  // every frame ran meanwhile
    EXPECT_TRUE(log.Contains("Socket Exception: "));
    EXPECT_EQ(Chat().tc.get(), first);

    app.Advance(1);  // the keep-alive finds no link and connects again at once
    EXPECT_NE(Chat().tc.get(), first);
    EXPECT_TRUE(Chat().connecting());
    EXPECT_TRUE(log.Contains("ChatIsDISCONNECTED!"));
}

TEST_F(ChatTest, UnreadableAndServerErrorLinesAreDroppedAndReadingGoesOn) {
    Connect();
    engine::LogCapture log;
    // Six lines go out but only one message is expected. The good one comes last, so its arrival
    // shows that the five before it were passed over without stopping the reader.
    Receive({"not json", R"({"Message":"java.lang.NullPointerException"})", R"({"Channel":5})", "",
             R"({"Action":"SOMETHING_NEW"})", Message("EN", "still here")},
            1);
    EXPECT_EQ(Chat().chatMesseges.size(), 1u);
    EXPECT_TRUE(log.Contains("does not read"));
}

}  // namespace
