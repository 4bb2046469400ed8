#pragma once
// Shared by the core suites: an application on a manual clock whose settings point at its own
// data folder, and the sample server's static-data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/json/Reader.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "tests/support/GameTest.h"
#include "tools/sample-server/SampleServer.h"

namespace core_test {

class CoreTest : public engine::testing::GameTest<> {
protected:
    Kestrune::GameConfiguration& Config() { return *Kestrune::Player::_gameConfiguration; }
    Kestrune::Player& ThePlayer() { return Kestrune::Player::Instance(); }
};

// The body the sample server answers for a static-data endpoint.
inline std::string SampleText(const std::string& endpoint) {
    std::ifstream in(Kestrune::Tools::DefaultSampleDataDir() / "static" / (endpoint + ".json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline Kestrune::ResourceStatic ItemType(std::string type, Kestrune::ResourceType kind, int id = 0) {
    Kestrune::ResourceStatic item;
    item.Type = std::move(type);
    item.ResourceType = kind;
    item.ItemTypeId = id;
    item.Name = {{"EN", item.Type}, {"RU", item.Type + " (RU)"}};
    return item;
}

inline std::shared_ptr<Kestrune::CardType> Card(int id, std::string name = "") {
    auto card = std::make_shared<Kestrune::CardType>();
    card->CardTypeId = id;
    card->Name = {{"EN", name.empty() ? "Card " + std::to_string(id) : name}};
    card->GraphicPartName = "card_" + std::to_string(id);
    return card;
}

}  // namespace core_test
