// Small helpers for the figures the benchmarks print.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// The median of the values; 0 for none. Start-up times have a long tail (a slow disk, a busy
// core), so the median is the figure, not the mean.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// A value with the given number of decimals, for the table.
inline std::string format(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// program / floor, or "-" where the floor is zero and the ratio means nothing.
inline std::string ratio(double program, double floor)
{
    return floor > 0.0 ? format(program / floor, 2) : std::string("-");
}

} // namespace bench
