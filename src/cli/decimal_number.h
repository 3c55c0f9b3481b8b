#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stelovir {

// A decimal number held exactly, as it is written: its digits and the power
// of ten of the last one. Grids step in it and units convert in it, so that
// a value reads as the same double however it was reached ("1:90:1.1" holds
// 28.5 itself, "1500ft" is 457.2 m itself).
class Decimal {
public:
    Decimal() = default; // zero

    // The number a plain text spells (what plain_number reads), exactly.
    static std::optional<Decimal> read(std::string_view text);
    // A whole number.
    static Decimal whole(long long value);
    // The shortest decimal that reads back as the finite value.
    static Decimal nearest(double value);

    Decimal plus(const Decimal& other) const;
    Decimal times(const Decimal& other) const;
    Decimal times(long long factor) const;
    // Less than zero, zero or more than zero as this is below, equal to or
    // above other.
    int compare(const Decimal& other) const;

    bool is_zero() const { return digits_.empty(); }
    bool is_whole() const { return exponent_ >= 0; }
    // The double nearest to it, as the C++ library reads its digits.
    double value() const;
    // Plain digits with a point where it has a fraction, no exponent:
    // "370.4", "-0.001", "1500".
    std::string text() const;

private:
    Decimal(bool negative, std::string digits, long long exponent);
    void normalise();
    // Both magnitudes' digits at the smaller exponent.
    static long long aligned(const Decimal& a, const Decimal& b, std::string& a_digits,
                             std::string& b_digits);

    bool negative_ = false;
    std::string digits_;     // most significant first, no zeros at either end; empty for zero
    long long exponent_ = 0; // the number is digits_ · 10^exponent_
};

} // namespace stelovir
