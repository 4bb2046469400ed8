/*
 * Builds a running game around a test: SetUp registers the templates, logs a player in, loads a
 * plain scene and puts one piece of art in place, in that order, before the test body starts. A
 * test chooses the server's replies with Answer and the player's holdings with SetHeld, then
 * drives popups through OpenOne and the ui driver. Requests reach handlers that look up the
 * current body in a map shared under a mutex, so a reply can be changed between two requests.
 * Posted reads back what the client sent, and Settle lets the game finish its work before a test
 * checks anything.
 */
#pragma once
// The shop against a loopback game server whose answers the test sets per endpoint: a logged-in
// player with gems and gold on a plain scene, the real templates and fake platform services.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <map>
#include <set>
#include <mutex>
#include <string>
#include <vector>

#include "cards/CardsSubsystem.h"
#include "core/art/GraphicCollection.h"
#include "core/bundles/AssetBundle.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/popups/AnswerPopups.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "records/ItemRecords.h"
#include "shop/IapManager.h"
#include "shop/ShopSubsystem.h"
#include "tests/core/io/IoTestSupport.h"
#include "tests/support/PlainScene.h"
#include "tests/support/UiDriver.h"
#include "widgets/WidgetsSubsystem.h"

namespace shop_test {

// JSON of a resource record.
inline std::string Res(const std::string& type, int amount) {
    // Res("Money", 5) gives Type "Money" with baseValue 5, minValue 0 and the largest 32-bit int
    // as maxValue. The type is pasted in unescaped, so it must hold no quote or backslash.
    return R"({"Type":")" + type + R"(","CardTypeID":0,"Amount":{"baseValue":)" + std::to_string(amount) +
           R"(,"minValue":0,"maxValue":2147483647}})";
}

class ShopTest : public io_test::IoTest {
protected:
    void SetUp() override {
        services.Install(engine::services::Services::Current());
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAnswerPopupTemplates();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterCards();
        Kestrune::RegisterShop();
        engine::SceneManager::Register("City", &engine::testing::BuildPlainScene);
        auto& config = *Kestrune::Player::_gameConfiguration;
        // Energy is made known to the configuration here but gets no held amount below; a test
        // that needs some calls SetHeld itself.
        for (const char* type : {"Premium money", "Money", "Energy"}) {
            Kestrune::ResourceStatic item;
            item.Type = type;
            config.resouceTypes.push_back(item);
        }
        auto& player = Kestrune::Player::Instance();
        player.isLoggedIn = true;
        player.playerId = 500;
        player.SessionId = "sess-1";
        SetHeld("Premium money", 100);
        SetHeld("Money", 5000);
        // Set before the scene loads, so a player request made during loading already has an
        // answer.
        Answer("api/GetPlayer", R"({"Success":"true"})");
        Kestrune::GameController::Instance().LoadScene("City");
        // The scene is null until loading has finished. A failed assertion here ends SetUp, and
        // the test body, whose helpers dereference the scene, is then not run.
        ASSERT_TRUE(app.RunUntil([] { return Kestrune::GameController::Instance().scene() != nullptr; }));
        // The shop loads the game's art first when none is held: a one-sprite bundle stands for it.
        std::string error;
        auto art = Kestrune::AssetBundle::Decode("basepack/shop", "KESTRUNE BUNDLE 1\nsprite 7 money_bag\n\n256 256", error);
        ASSERT_TRUE(art) << error;
        Kestrune::GameController::Instance().graphics()->AllGraphicAssets.push_back(art);
        app.Step();
    }

    void SetHeld(const std::string& type, int amount) {
        auto& resources = Kestrune::Player::Instance().namedResources;
        // Creating the record only when it is absent lets a test call this repeatedly:
        // SetHeld("Money", 5000) and then SetHeld("Money", 10) leave one record whose base value
        // is 10, since the amount replaces the old one.
        if (!resources.Contains(type))
            resources.AppendUnique(type, std::make_shared<Kestrune::ResourceRuntime>(type, 0, 0, INT_MAX, false));
        (*resources.Find(type))->AmountStat()->SetBaseValue(amount);
    }

    // What the server answers at the endpoint (without the service path) from now on.
    void Answer(const std::string& endpoint, std::string body) {
        {
            // The body is stored before the paths are registered below, so a handler finds an
            // entry for its endpoint from its first request.
            std::lock_guard lock(mutex);
            bodies[endpoint] = std::move(body);
        }
        // The client writes some endpoints with a leading "/": both paths answer.
        if (registered.insert(endpoint).second)
            for (const char* service : {"/Skarvel/", "/Skarvel//"})
                server.On(service + endpoint, [this, endpoint](const engine::testing::RecordedRequest&) {
                    // The body is looked up at request time, under the same lock that Answer
                    // writes with, so a later Answer for this endpoint takes effect on the next
                    // request without a new handler.
                    std::lock_guard lock(mutex);
                    return engine::testing::TestResponse::Json(bodies[endpoint]);
                });
    }

    // The "data" objects posted to the endpoint, in order.
    std::vector<boost::json::object> Posted(const std::string& endpoint) {
        // Both spellings of the path count. Requests without a "data" section are left out, so the
        // result can be shorter than the list of requests; a section that is not a JSON object
        // throws and fails the test.
        std::vector<boost::json::object> out;
        for (const auto& r : server.Requests())
            if (r.path == "/Skarvel/" + endpoint || r.path == "/Skarvel//" + endpoint)
                if (const auto* s = r.Section("data")) out.push_back(boost::json::parse(s->bytes).as_object());
        return out;
    }

    // Two rounds, because work that the first one merely starts needs time of its own to finish in
    // the second.
    void Settle() {
        app.Advance(1);
        StepUntilIdle();
        app.Advance(0.5);
        StepUntilIdle();
    }

    BaseScene& Scene() { return *Kestrune::GameController::Instance().scene(); }
    // Gives null when the scene holds no such component, which OpenOne relies on while it waits.
    template <class T>
    T* Find() { return Scene().gameObject()->GetComponentInChildren<T>(); }
    template <class T>
    std::vector<T*> FindAll() { return Scene().gameObject()->GetComponentsInChildren<T>(); }
    template <class T>
    T* OpenOne(const std::string& name) {
        // A component of this type already in the scene would end the wait at once, so open one at
        // a time. If none appears the test is marked failed but goes on, and the result can be
        // null. The search is repeated after Settle so that the pointer returned reflects the
        // settled scene.
        Scene().OpenPopup<T>(name);
        EXPECT_TRUE(app.RunUntil([&] { return Find<T>() != nullptr; }));
        Settle();
        return Find<T>();
    }

    engine::services::FakeServices services;
    engine::testing::UiDriver ui{app};
    std::mutex mutex;
    std::map<std::string, std::string> bodies;
    // Endpoints whose handlers are in place; a second Answer for one of them changes just its
    // body.
    std::set<std::string> registered;
};

}  // namespace shop_test
