#pragma once
// Numbers kept as text (balances, prices): read the way C's atoi reads them (leading blanks
// and sign, then digits up to the first other character; 0 when no digit comes first), but
// clamped to the int range where atoi would overflow.

#include <climits>
#include <cstdlib>
#include <string>

inline int decimalTextValue(const std::string& text) {
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
