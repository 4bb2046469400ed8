#pragma once
// A client session on the in-process sample server for the endpoint suites: one server per suite,
// each test starting from the player of the data files, logged in, with its player block fetched.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/login/LoginHandler.h"
#include "core/net/IOManager.h"
#include "model/player/Player.h"
#include "tests/model/player/PlayerTestSupport.h"
#include "tools/sample-server/SampleServer.h"

namespace player_test {

class SampleSessionTest : public PlayerTest {
protected:
    static void SetUpTestSuite() {
        Kestrune::Tools::SampleServerOptions options;
        options.requestSalt = kRequestSalt;
        options.loginSalt = Kestrune::ClientSettings::Current().loginSalt;
        sample = new Kestrune::Tools::SampleServer(options);
        known = false;
        ASSERT_TRUE(sample->Start());
    }
    static void TearDownTestSuite() {
        delete sample;
        sample = nullptr;
    }

    void SetUp() override {
        // The tests share one device and so one player: each starts it from the data files again.
        sample->state().erase("playerStates");
        Kestrune::ClientSettings::Current().server = sample->baseUrl();
        LoadStaticData();
        auto record = std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FAST);
        record->newPlayer = !known;
        record->PlayerName = "Sigrid";
        known = true;
        bool done = false, loggedIn = false;
        Kestrune::IOManager::Instance().LoginHandler()->LoginSender(record, [&](bool ok) {
            loggedIn = ok;
            done = true;
        });
        ASSERT_TRUE(Wait(done));
        ASSERT_TRUE(loggedIn);
        ASSERT_TRUE(Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>()));
    }

    // Posts the record and waits for the handled answer.
    template <class Answer>
    std::shared_ptr<Answer> Post(const std::string& endpoint, std::shared_ptr<RequestData> data) {
        std::shared_ptr<Answer> answer;
        bool done = false;
        Kestrune::IOManager::Instance().SendNewRequest<Answer>(endpoint, data, [&](std::shared_ptr<Answer> a) {
            answer = std::move(a);
            done = true;
        });
        EXPECT_TRUE(Wait(done));
        return answer;
    }
    std::shared_ptr<Kestrune::CardRuntime> Reserve(int id) {
        for (const auto& card : ThePlayer().cardsInReserv)
            if (card->Id() == id) return card;
        return nullptr;
    }
    int Amount(const std::string& type) { return Resource(type) ? Resource(type)->Amount() : -1; }
    static int Base(const Kestrune::CardRuntime& card, const char* stat) { return (*card.namedStats.Find(stat))->BaseValue(); }

    static inline Kestrune::Tools::SampleServer* sample = nullptr;
    static inline bool known = false;  // the suite's device has made its player
};

}  // namespace player_test
