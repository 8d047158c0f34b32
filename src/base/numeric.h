// Numeric helpers shared by the model, the bills of materials and the drawings.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zwp {

// Two reals are the same value when they differ by at most a tenth.
inline constexpr double kSameValueTolerance = 0.1;
bool sameValue(double a, double b);

// Conversions to integers. Each repeats itself once when the conversion raised a
// floating-point exception, because a graphics driver can leave one pending.
int64_t roundHalfEven(double x);
int64_t truncToInt(double x);
int64_t floorToInt(double x);
int64_t ceilToInt(double x);

// total += add, unless the sum leaves the range of T: then false and total unchanged.
template <class T> bool addChecked(T &total, int64_t add)
{
    T sum;
    if (__builtin_add_overflow(total, add, &sum))
        return false;
    total = sum;
    return true;
}

// Round up / down to a multiple of 5 (millimetres).
int64_t ceil5(double x);
int64_t floor5(double x);

// Round half to even to `decimals` places, as a double (for stored amounts).
double roundTo(double x, int decimals);

// "0.00" and "0" with a point: the value as computed, ties to even.
std::string format0_00(double x);
std::string format0(double x);

// Fixed decimals with the given separators; groupSep 0 means no grouping.
std::string formatFixed(double x, int decimals, char decimalSep = '.', char groupSep = 0);
// The same with a point and no groups, written into `buf` for writers of many numbers: a
// view of the characters written, empty when they do not fit.
std::string_view formatFixedInto(std::span<char> buf, double x, int decimals);

// "###,###,###,##0": whole number with digit groups of three.
std::string formatGrouped(double x, char groupSep);

} // namespace zwp
