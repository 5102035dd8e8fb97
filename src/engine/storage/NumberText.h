// Decimal text of floating-point numbers and back, with the "C" locale's
// rules whatever the player's locale: the shortest text that reads back to the
// same value ("0.06", "60", "1e+20"), and strict reading (the whole text, no
// spaces, no '+', no hexadecimal). Standard libraries that lack floating-point
// to_chars/from_chars (the browser build's) get the same results from the
// printf/strtod family; the portable forms are public so that the native
// tests can hold them against the standard ones.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The shortest decimal text that reads back to `value` ("inf", "-inf" and "nan" for the others).
std::string ShortestText(double value);
std::string ShortestText(float value);
/// Reads the whole of `text` as a number; false (and `value` untouched) for anything
/// else, a value beyond the type's range included.
bool ParseNumber(std::string_view text, double& value);

namespace portable {
std::string ShortestText(double value);
std::string ShortestText(float value);
bool ParseNumber(std::string_view text, double& value);
}  // namespace portable

}  // namespace engine
