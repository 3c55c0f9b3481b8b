#include "cli/decimal_number.h"

#include "cli/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace stelovir {

namespace {

// Two magnitudes' digits of the same length: which is larger.
int compare_aligned(const std::string& a, const std::string& b) {
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

// a + b, both of the same length.
std::string added(const std::string& a, const std::string& b) {
    std::string sum(a.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int digit = (a[i] - '0') + (b[i] - '0') + carry;
        sum[i + 1] = char('0' + digit % 10);
        carry = digit / 10;
    }
    sum[0] = char('0' + carry);
    return sum;
}

// a - b for a >= b, both of the same length.
std::string subtracted(const std::string& a, const std::string& b) {
    std::string difference(a.size(), '0');
    int borrow = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        int digit = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference[i] = char('0' + digit + 10 * borrow);
    }
    return difference;
}

} // namespace

Decimal::Decimal(bool negative, std::string digits, long long exponent)
    : negative_(negative)
    , digits_(std::move(digits))
    , exponent_(exponent) {
    normalise();
}

void Decimal::normalise() {
    const std::size_t first = digits_.find_first_not_of('0');
    if (first == std::string::npos) {
        digits_.clear();
        negative_ = false;
        exponent_ = 0;
        return;
    }
    digits_.erase(0, first);
    const std::size_t last = digits_.find_last_not_of('0');
    exponent_ += static_cast<long long>(digits_.size() - 1 - last);
    digits_.erase(last + 1);
}

std::optional<Decimal> Decimal::read(std::string_view text) {
    if (!plain_number(text))
        return std::nullopt;
    // The blanks plain_number reads past.
    while (!text.empty() &&
           std::string_view(" \t\r\n").find(text.front()) != std::string_view::npos)
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string digits;
    long long exponent = 0;
    bool after_point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            after_point = true;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            exponent -= after_point ? 1 : 0;
        } else {
            break;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponent_negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            exponent_negative = text[i++] == '-';
        long long written = 0;
        // Far past any double: the number it gives is a zero or too large,
        // which plain_number has refused, unless digits make up for it.
        constexpr long long cap = 1'000'000'000;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            written = std::min(cap, written * 10 + (text[i] - '0'));
        exponent += exponent_negative ? -written : written;
    }
    return Decimal(negative, std::move(digits), exponent);
}

Decimal Decimal::whole(long long value) {
    const bool negative = value < 0;
    const unsigned long long size = negative ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    return Decimal(negative, std::to_string(size), 0);
}

Decimal Decimal::nearest(double value) {
    if (!std::isfinite(value))
        return {};
    return read(shortest_digits(value)).value_or(Decimal());
}

long long Decimal::aligned(const Decimal& a, const Decimal& b, std::string& a_digits,
                           std::string& b_digits) {
    const long long exponent = std::min(a.exponent_, b.exponent_);
    a_digits = a.digits_ + std::string(static_cast<std::size_t>(a.exponent_ - exponent), '0');
    b_digits = b.digits_ + std::string(static_cast<std::size_t>(b.exponent_ - exponent), '0');
    const std::size_t length = std::max(a_digits.size(), b_digits.size());
    a_digits.insert(0, length - a_digits.size(), '0');
    b_digits.insert(0, length - b_digits.size(), '0');
    return exponent;
}

Decimal Decimal::plus(const Decimal& other) const {
    if (is_zero())
        return other;
    if (other.is_zero())
        return *this;
    std::string a;
    std::string b;
    const long long exponent = aligned(*this, other, a, b);
    if (negative_ == other.negative_)
        return Decimal(negative_, added(a, b), exponent);
    const int order = compare_aligned(a, b);
    if (order == 0)
        return {};
    return order > 0 ? Decimal(negative_, subtracted(a, b), exponent)
                     : Decimal(other.negative_, subtracted(b, a), exponent);
}

Decimal Decimal::times(long long factor) const {
    return times(whole(factor));
}

Decimal Decimal::times(const Decimal& other) const {
    if (is_zero() || other.is_zero())
        return {};
    // Long multiplication; one of the two is short (a unit's factor, a count
    // of steps).
    std::vector<int> sums(digits_.size() + other.digits_.size(), 0);
    for (std::size_t i = digits_.size(); i-- > 0;)
        for (std::size_t j = other.digits_.size(); j-- > 0;)
            sums[i + j + 1] += (digits_[i] - '0') * (other.digits_[j] - '0');
    std::string product(sums.size(), '0');
    int carry = 0;
    for (std::size_t k = sums.size(); k-- > 0;) {
        const int digit = sums[k] + carry;
        product[k] = char('0' + digit % 10);
        carry = digit / 10;
    }
    return Decimal(negative_ != other.negative_, std::move(product), exponent_ + other.exponent_);
}

int Decimal::compare(const Decimal& other) const {
    const int sign = is_zero() ? 0 : negative_ ? -1 : 1;
    const int other_sign = other.is_zero() ? 0 : other.negative_ ? -1 : 1;
    if (sign != other_sign)
        return sign < other_sign ? -1 : 1;
    if (sign == 0)
        return 0;
    // The same sign: the magnitudes by their first digit's power, then digits.
    const long long power = exponent_ + static_cast<long long>(digits_.size());
    const long long other_power = other.exponent_ + static_cast<long long>(other.digits_.size());
    int order = power < other_power ? -1 : power > other_power ? 1 : 0;
    if (order == 0) {
        const int digits_order = digits_.compare(other.digits_);
        order = digits_order < 0 ? -1 : digits_order > 0 ? 1 : 0;
    }
    return negative_ ? -order : order;
}

double Decimal::value() const {
    if (is_zero())
        return 0;
    const std::string text = digits_ + 'e' + std::to_string(exponent_);
    double read = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), read);
    if (result.ec == std::errc::result_out_of_range) {
        // Past the doubles at either end: an infinity or a zero.
        const bool large = exponent_ + static_cast<long long>(digits_.size()) > 0;
        read = large ? std::numeric_limits<double>::infinity() : 0;
    }
    return negative_ ? -read : read;
}

std::string Decimal::text() const {
    if (is_zero())
        return "0";
    std::string out = negative_ ? "-" : "";
    if (exponent_ >= 0)
        return out + digits_ + std::string(static_cast<std::size_t>(exponent_), '0');
    const auto fraction = static_cast<std::size_t>(-exponent_);
    if (fraction >= digits_.size())
        return out + "0." + std::string(fraction - digits_.size(), '0') + digits_;
    return out + digits_.substr(0, digits_.size() - fraction) + '.' +
           digits_.substr(digits_.size() - fraction);
}

} // namespace stelovir
