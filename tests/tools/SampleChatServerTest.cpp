// The sample chat server relays messages between logged-in clients, under the names it knows.
#include "tools/chat-server/SampleChatServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/LineSocket.h"
#include "tests/support/TestApp.h"

using Kestrune::Tools::ChatIdentity;
using Kestrune::Tools::SampleChatOptions;
using Kestrune::Tools::SampleChatServer;

namespace {

class SampleChatServerTest : public ::testing::Test {
protected:
    SampleChatServerTest() {
        SampleChatOptions options;
        options.verify = [](const Kestrune::ChatLoginData& login) -> std::optional<ChatIdentity> {
            if (login.deviceID != "device-" + login.playerID) return std::nullopt;
            return ChatIdentity{"Player" + login.playerID, "avatar_1"};
        };
        server = std::make_unique<SampleChatServer>(options);
        EXPECT_TRUE(server->Start());
    }

    std::string Next(engine::net::LineSocket& s) {
        std::string line;
        app.RunUntilLoopback([&] { return s.ReadLine(line); });
        return line;
    }
    void Open(engine::net::LineSocket& s, const std::string& player, const std::string& device) {
        s.Connect(server->host(), server->port(), 5);
        EXPECT_EQ(Next(s), R"({"Action":"DO_LOGIN"})");
        s.WriteLine(R"({"Action":"LOGIN","deviceID":")" + device + R"(","email":"","passHash":"","playerID":")" + player + "\"}");
    }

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
    forger.WriteLine(R"({"Channel":"EN","Message":"before login"})");
    forger.WriteLine(R"({"Action":"LOGIN","deviceID":"device-9","playerID":"1"})");
    EXPECT_TRUE(app.RunUntilLoopback([&] { return forger.state() == engine::net::LineSocketState::Closed; }));

    odin.WriteLine(R"({"Channel":"EN","Message":"mine"})");
    EXPECT_NE(Next(odin).find(R"("Message":"mine")"), std::string::npos);  // the first line it gets
}

}  // namespace
