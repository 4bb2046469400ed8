#pragma once
// One of the player's achievements at run time, kept in the player's Achievments: the progress
// record read into numbers. The achievements screen adds the static texts when it lands. Held by
// std::shared_ptr; main loop only.
#include <charconv>
#include <string>

#include "records/AchievementRecords.h"

namespace Kestrune {

class AchievementRuntime {
public:
    explicit AchievementRuntime(const AchievementStrings& data)
        : ID(ReadInt(data.id)), Mark(data.mark), Progress(ReadInt(data.progress)), Collected(data.obtained == "true") {}

    int ID = 0;
    std::string Mark;
    int Progress = 0;
    bool Collected = false;

private:
    // Text that is not a whole number reads 0.
    static int ReadInt(const std::string& text) {
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : 0;
    }
};

}  // namespace Kestrune
