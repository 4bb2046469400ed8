/*
 * Brings up a game whose chat client talks to a loopback server driven by the test, with helpers
 * for the steps of the line protocol. SetUp loads a scene, points the configuration at the server
 * and logs the player in, but leaves chat unstarted. Connect then walks through the handshake, and
 * Receive feeds messages and waits until they are stored. The waits run frames until a condition
 * holds or the frame budget is spent.
 */
#pragma once
// The chat client against the loopback TestChatServer: a logged-in player on a plain scene that
// wants chat, with fake platform services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controller/GameController.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "model/config/GameConfiguration.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "social/ChatManager.h"
#include "social/SocialSubsystem.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlainScene.h"
#include "tests/support/TestChatServer.h"

// ChatTest reaches the server as an inherited member, so it is constructed before the fixture's
// own fake services and destroyed after them.
struct ChatServerFirst {
    engine::testing::TestChatServer chat;
};

class ChatTest : public engine::testing::GameTest<ChatServerFirst> {
protected:
    static constexpr int kPlayer = 1234;

    // The constructor runs before SetUp, so the fakes are already in place when the controller and
    // the scene are created.
    ChatTest() { services.Install(engine::services::Services::Current()); }

    void SetUp() override {
        Kestrune::RegisterSocial();
        engine::SceneManager::Register("City", &engine::testing::BuildPlainScene);
        Kestrune::GameController::Instance();
        engine::SceneManager::LoadSceneAsync("City");
        // The scene loads over several frames, and Scene() dereferences the pointer that is
        // awaited here.
        ASSERT_TRUE(app.RunUntil([] { return Kestrune::GameController::Instance().scene() != nullptr; }));
        Config().ChatServerIP = chat.host();
        Config().ChatServerPort = chat.port();
        ThePlayer().playerId = kPlayer;
        ThePlayer().isLoggedIn = true;
    }

    static Kestrune::Player& ThePlayer() { return Kestrune::Player::Instance(); }
    static Kestrune::GameConfiguration& Config() { return ThePlayer().config(); }
    static Kestrune::ChatManager& Chat() { return Kestrune::ChatManager::Instance(); }
    static BaseScene& Scene() { return *Kestrune::GameController::Instance().scene(); }

    bool Loop(const std::function<bool()>& done, int frames = 5000) { return app.RunUntilLoopback(done, frames); }
    // The count is a running total, not the number of new lines: Connect waits for 2 and then for
    // 3.
    bool LinesArrive(size_t count, int client = engine::testing::TestChatServer::kAll) {
        return Loop([&] { return chat.ReceivedLines(client).size() >= count; });
    }

    // Connected, channels asked for, logged in and told the channels.
    void Connect(std::vector<std::string> channels = {"EN", "RU"}) {
        Chat().StartChat();
        ASSERT_TRUE(LinesArrive(2));
        chat.SendLine(R"({"Action":"DO_LOGIN"})");
        ASSERT_TRUE(LinesArrive(3));
        chat.SendLine(R"({"Action":"LOGIN_ALRIGHT"})");
        std::string names;
        for (const auto& c : channels) names += (names.empty() ? "\"" : ",\"") + c + "\"";
        chat.SendLine(R"({"Action":"AVALIABLE_CHANNELS","Channels":[)" + names + "]}");
        // A repeated name is added only once, so the channels passed in should be distinct or this
        // size is not reached.
        ASSERT_TRUE(Loop([&] { return Config().ChatChannels.size() >= channels.size(); }));
    }

    static std::string Message(const std::string& channel, const std::string& text, const std::string& from = "Odin",
                               const std::string& color = "#FFFF66") {
        // The arguments are pasted into the JSON unescaped, so a quote or backslash in them has to
        // be escaped by the caller.
        return R"({"Channel":")" + channel + R"(","FromPlayer":")" + from + R"(","FromPlayerID":"77","Message":")" +
               text + R"(","Time":"12:00","color_html":")" + color + "\"}";
    }
    // Sends the lines and steps until the client has stored `count` messages in all.
    void Receive(const std::vector<std::string>& lines, size_t count) {
        for (const auto& l : lines) chat.SendLine(l);
        // The count covers all stored messages, including earlier ones, and lines that the client
        // drops do not add to it.
        ASSERT_TRUE(Loop([&] { return Chat().chatMesseges.size() >= count; }));
    }

    engine::services::FakeServices services;
};
