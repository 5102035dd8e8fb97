// Floating-point text through std::to_chars/from_chars where the standard
// library has them, else through snprintf/strtod: the shortest precision that
// reads back, laid out as to_chars lays it out (fixed or scientific, whichever
// is shorter, fixed on a tie), and strtod held to from_chars' stricter rules.
#include "engine/storage/NumberText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

/// `value` as "d.ddde±XX" (%.*e with the shortest precision) laid out as to_chars would: fixed or
/// scientific. A whole number in fixed form shows all its digits, as printf's %.0f does.
std::string Layout(const char* scientific, double value) {
    std::string s = scientific;
    std::string sign;
    if (s[0] == '-') {
        sign = "-";
        s.erase(0, 1);
    }
    std::size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    std::string fixed;
    int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
        fixed = whole;
    } else {
        fixed = digits.substr(0, static_cast<std::size_t>(point)) + "." +
                digits.substr(static_cast<std::size_t>(point));
    }
    if (digits == "0")
        fixed = "0";
    return sign + (fixed.size() <= s.size() ? fixed : s);
}

template <class T>
std::string Shortest(T value, int maxDigits) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char buffer[64];
    for (int precision = 0; precision < maxDigits; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
        T back{};
        if constexpr (sizeof(T) == sizeof(float))
            back = std::strtof(buffer, nullptr);
        else
            back = std::strtod(buffer, nullptr);
        if (back == value)
            break;
    }
    return Layout(buffer, static_cast<double>(value));
}

}  // namespace

namespace portable {

std::string ShortestText(double value) {
    return Shortest(value, 17);
}

std::string ShortestText(float value) {
    return Shortest(value, 9);
}

bool ParseNumber(std::string_view text, double& value) {
    // from_chars takes an optional '-', then digits, "inf", "infinity" or "nan[(chars)]".
    std::string_view body = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
    if (body.empty() || body[0] == '+' || body[0] == '-' || std::isspace(static_cast<unsigned char>(body[0])))
        return false;
    if (body.size() > 1 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X'))
        return false;
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double result = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size())
        return false;
    // strtod reports subnormal results as out of range too; from_chars only those it cannot hold.
    if (errno == ERANGE && (std::isinf(result) || result == 0))
        return false;
    value = result;
    return true;
}

}  // namespace portable

#if defined(__cpp_lib_to_chars)

std::string ShortestText(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string ShortestText(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool ParseNumber(std::string_view text, double& value) {
    double result = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    value = result;
    return true;
}

#else

std::string ShortestText(double value) {
    return portable::ShortestText(value);
}

std::string ShortestText(float value) {
    return portable::ShortestText(value);
}

bool ParseNumber(std::string_view text, double& value) {
    return portable::ParseNumber(text, value);
}

#endif

}  // namespace engine
