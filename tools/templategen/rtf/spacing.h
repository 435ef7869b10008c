#pragma once

#include <string>
#include <string_view>

// Spaces that must not end a line. A unit printed at the start of a line, away from its number ("niż 3 | dB",
// "<CZASEXP> | min"), or a symbol left at the end of a line without its value ("k = | 2"), makes the reader look
// twice; such spaces are written as RTF's non-breaking space.
namespace templates::rtf {

// U+00A0, which the writer turns into "\~".
inline constexpr std::string_view kNoBreakSpace = "\xc2\xa0";

// `utf8` with the space between a value (a number or a placeholder token) and the unit after it, and the spaces
// around " = ", made non-breaking.
std::string BindValuesToUnits(std::string_view utf8);

// Whether `word` is a unit of measure that follows its value ("dB", "mg/m3", "°C", "%", "min").
bool IsUnit(std::string_view word);

}  // namespace templates::rtf
