#pragma once
// Shared by the player suites: an application on a manual clock whose settings point at a
// loopback game server, the sample static data loaded into the configuration, and player blocks
// delivered the way the client meets them: as the "Player" of an "api/GetPlayer" answer, read and
// handled by the game-server client.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/net/IOManager.h"
#include "engine/json/Reader.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/GameTest.h"

namespace player_test {

// JSON text of an IncomingStat.
inline std::string Stat(const std::string& type, int base, int min, int max) {
    return R"({"baseValue":)" + std::to_string(base) + R"(,"effectiveValue":)" + std::to_string(base) +
           R"(,"maxValue":)" + std::to_string(max) + R"(,"minValue":)" + std::to_string(min) + R"(,"type":")" + type +
           R"("})";
}

// JSON text of an owned card (UniqueCardData) with its level.
inline std::string Card(int id, int typeId, int level) {
    return R"({"Evolution":1,"ID":)" + std::to_string(id) + R"(,"Path":1,"Price":10,"Stats":{"HEALTH":)" +
           Stat("HEALTH", 500, 0, 1000000) + R"(,"ATTACK":)" + Stat("ATTACK", 100, 0, 1000000) +
           R"(,"EXPERIENCE":)" + Stat("EXPERIENCE", 0, 0, 1000000) + R"(,"LEVEL":)" + Stat("LEVEL", level, 1, 40) +
           R"(,"SPEED":)" + Stat("SPEED", 10, 0, 100) + R"(},"TypeID":)" + std::to_string(typeId) + "}";
}

// JSON text of a list of the given items.
inline std::string List(const std::vector<std::string>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
    return text + "]";
}

class PlayerTest : public engine::testing::GameTest<engine::testing::ServerFirst> {
protected:
    PlayerTest() { UseServer(server); }

    // The static data the client would have downloaded at start.
    void LoadStaticData() {
        auto& config = Config();
        config.OnCardTypes(Read<Kestrune::CardTypesStatic>("MakeCardTypes.do"));
        config.OnItemTypes(Read<std::vector<Kestrune::ResourceStatic>>("MakeItemTypes.do"));
        config.OnVips(Read<std::vector<Kestrune::VipLevelStatic>>("MakeVips.do"));
    }

    // Answers "api/GetPlayer" with this player block (JSON object text) and waits until the client
    // has handled the answer. False when no answer arrived. The wait takes no game time, so timers
    // read exactly what the answer set.
    bool Refresh(const std::string& playerBlock) {
        return RefreshWith(R"({"Success":"true","Player":)" + playerBlock + "}");
    }
    bool RefreshWith(const std::string& answer) {
        server.On("/Skarvel/api/GetPlayer", engine::testing::TestResponse::Json(answer));
        bool done = false;
        Kestrune::IOManager::Instance().UpdatePlayerState([&](bool) { done = true; });
        return Wait(done);
    }
    // Steps frames of no game time, each giving the loopback transfer a millisecond, until `done`.
    bool Wait(const bool& done) {
        return app.RunUntil(
            [&] {
                if (done) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return false;
            },
            5000, 0.0);
    }

    Kestrune::GameConfiguration& Config() { return *Kestrune::Player::_gameConfiguration; }
    Kestrune::Player& ThePlayer() { return Kestrune::Player::Instance(); }
    std::shared_ptr<Kestrune::Stat> PlayerStat(const std::string& name) {
        auto* stat = ThePlayer().namedStats.Find(name);
        return stat ? *stat : nullptr;
    }
    std::shared_ptr<Kestrune::ResourceRuntime> Resource(const std::string& key) {
        auto* resource = ThePlayer().namedResources.Find(key);
        return resource ? *resource : nullptr;
    }

private:
    template <class T>
    static T Read(const std::string& endpoint) {
        auto read = engine::json::Read<T>(core_test::SampleText(endpoint));
        EXPECT_TRUE(read.has_value()) << endpoint;
        return read ? *read : T{};
    }
};

}  // namespace player_test
