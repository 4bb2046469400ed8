#include "widgets/NumberFormat.h"

#include <cmath>

namespace Kestrune {

std::string NumberFormat::Format(std::int64_t value) const {
    // Through the unsigned magnitude, so the most negative value has a magnitude too.
    std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += groupSeparator;
        out += digits[i];
    }
    return out;
}

std::int64_t Percent(std::int64_t value, std::int64_t maximum) {
    if (maximum == 0) return 0;
    return value * 100 / maximum;
}

namespace {

// One decimal of value / divisor, the quotient in single precision as the counters have it.
std::string OneDecimal(std::int64_t value, float divisor, const char* unit) {
    const float quotient = float(value) / divisor;
    // A float times ten is exact in a double, so the half-way test sees the float's true value.
    const double tenths = double(quotient) * 10.0;
    const double whole = std::floor(tenths);
    const auto rounded = std::int64_t(whole) + (tenths - whole >= 0.5 ? 1 : 0);
    return std::to_string(rounded / 10) + "." + std::to_string(rounded % 10) + unit;
}

}  // namespace

std::string ShortCounter(std::int64_t value) {
    if (value <= 999) return std::to_string(value);
    if (value <= 999999) return OneDecimal(value, 1000.0f, "K");
    return OneDecimal(value, 1000000.0f, "M");
}

}  // namespace Kestrune
