#pragma once
// Number texts of the value displays: the "#,#,0" pattern (digits grouped in threes with the
// format's separator), the truncated percentage, and the short form with "K" and "M".
#include <cstdint>
#include <string>

namespace Kestrune {

struct NumberFormat {
    std::string groupSeparator = ",";  // the invariant culture's; the widgets set " " when created

    // The "#,#,0" pattern: 1234567 reads "1 234 567" with a space separator, -1500 "-1 500".
    std::string Format(std::int64_t value) const;
};

// value x 100 / maximum in 64 bits, truncated toward zero (2 of 3 is 66); 0 when the maximum is 0.
std::int64_t Percent(std::int64_t value, std::int64_t maximum);

// The short form: up to 999 the plain integer (negatives too), from 1000 to 999999 the thousands
// with one decimal and "K" (1500 reads "1.5K"), from 1000000 on the millions with "M". The quotient
// is taken in single precision and rounded half away from zero, with "." as the decimal mark.
std::string ShortCounter(std::int64_t value);

}  // namespace Kestrune
