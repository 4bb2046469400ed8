#pragma once
// An additive change to a stat's effective value; screens preview a change with one.

namespace Kestrune {

struct Modifier {
    static constexpr int PERMANENT = 0;

    int duration = PERMANENT;
    int value = 0;

    Modifier(int value, int duration) : duration(duration), value(value) {}
    bool IsPermanent() const { return duration == PERMANENT; }
};

}  // namespace Kestrune
