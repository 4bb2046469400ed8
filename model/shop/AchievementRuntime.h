#pragma once
// One of the player's achievements at run time, kept in the player's Achievments: the progress
// record read into numbers with the texts of its static achievement, or a step of a chain built
// from the static achievement alone. Held by std::shared_ptr; main loop only.
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "records/AchievementRecords.h"
#include "records/ShopRecords.h"

namespace Kestrune {

class AchievementRuntime {
public:
    // An id that names no static achievement keeps the record's own values and empty texts.
    explicit AchievementRuntime(const AchievementStrings& data)
        : Collected(data.obtained == "true"),
          ID(ReadInt(data.id)),
          Mark(data.mark),
          Progress(ReadInt(data.progress)),
          Rewards(data.Rewards) {
        if (const AchievementData* known = Static(ID)) {
            const auto& config = *Player::_gameConfiguration;
            Description = config.Localised(known->Description);
            GraphicPartName = known->GraphicPartName;
            Level = known->Level;
            Name = config.Localised(known->Name);
            Needed = known->Count;
            Type = known->Type;
        }
    }

    // A step of a chain: collected once the progress is past the step's count.
    AchievementRuntime(const AchievementData& data, int progress)
        : Collected(data.Count < progress),
          Description(Player::_gameConfiguration->Localised(data.Description)),
          GraphicPartName(data.GraphicPartName),
          ID(data.ID),
          Level(data.Level),
          Mark(data.Mark),
          Name(Player::_gameConfiguration->Localised(data.Name)),
          Needed(data.Count),
          Progress(progress),
          Rewards(data.Rewards),
          Type(data.Type) {}

    int AdditionIntData = 0;  // never filled
    bool Collected = false;   // the reward was taken
    std::string Description;
    std::string GraphicPartName;
    int ID = 0;
    int Level = 0;
    std::string Mark;
    std::string Name;
    int Needed = 0;
    int Progress = 0;
    std::vector<ResourceStringData> Rewards;
    std::string Type;

    bool CanBeClaimed() const { return !Collected && Progress >= Needed; }

    // A list answer replaces the player's list; a record whose id names no static achievement
    // (or is no number) is skipped.
    static void ReplaceList(std::vector<std::shared_ptr<AchievementRuntime>>& list,
                            const std::vector<AchievementStrings>& records) {
        list.clear();
        for (const auto& r : records)
            if (Static(ReadInt(r.id))) list.push_back(std::make_shared<AchievementRuntime>(r));
    }

    // The static achievement of that id, or null.
    static const AchievementData* Static(int id) {
        for (const auto& a : Player::_gameConfiguration->AchievmentsFullList)
            if (a.ID == id) return &a;
        return nullptr;
    }

    // Text that is not a whole number reads 0.
    static int ReadInt(const std::string& text) {
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : 0;
    }
};

}  // namespace Kestrune
