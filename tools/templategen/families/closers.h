#pragma once

#include <optional>
#include <string_view>

// Table closers that several templates share byte for byte. The host pastes one after a table's last row, so each
// is a paragraph outside any table. Kept in one place because pieces that must be identical must not be copied.
namespace templates::families {

// One empty paragraph mark in Calibri 8 pt, on a single line (58 bytes).
inline constexpr std::string_view kEmptyCalibri8Closer =
    "\\pard \\nowidctlpar\\widctlpar\\adjustright {\\f16\\fs16 \\par }";

// The same paragraph ending in a line end (60 bytes).
inline constexpr std::string_view kEmptyCalibri8LineCloser =
    "\\pard \\nowidctlpar\\widctlpar\\adjustright {\\f16\\fs16 \\par }\r\n";

// The scope-and-method table's closer: Calibri at the default size, over two lines (54 bytes).
inline constexpr std::string_view kScopeAndMethodCloser =
    "\\pard \\nowidctlpar\\widctlpar\\adjustright\r\n{\\f16 \\par }";

// A justified empty paragraph in Calibri 11 pt after an equipment table (63 bytes).
inline constexpr std::string_view kJustifiedCalibri11Closer =
    "\\pard \\qj \\nowidctlpar\\widctlpar\\adjustright\r\n{\\f16\\fs22 \\par }";

// The same ending in a line end, after the permissible-value tables (65 bytes).
inline constexpr std::string_view kJustifiedCalibri11LineCloser =
    "\\pard \\qj \\nowidctlpar\\widctlpar\\adjustright\r\n{\\f16\\fs22 \\par }\r\n";

// The legend under a results table: "OBJAŚNIENIA:" in bold, a tab, the coverage factor token in italics (136 bytes).
inline constexpr std::string_view kLegendCloser =
    "\\pard \\nowidctlpar\\widctlpar\\tx964\\adjustright\r\n"
    "{\\f16\\fs16\\b OBJA\\'8cNIENIA:}{\\f16\\fs16 \\tab }{\\f16\\fs16\\i <WSPROZH>}\r\n"
    "{\\f16\\fs16 \\par }";

// The same legend with the wider tab stop of the noise tables (138 bytes).
inline constexpr std::string_view kNoiseLegendCloser =
    "\\pard \\nowidctlpar\\widctlpar\\tx1134\\adjustright \r\n"
    "{\\f16\\fs16\\b OBJA\\'8cNIENIA:}{\\f16\\fs16 \\tab }{\\f16\\fs16\\i <WSPROZH>}\r\n"
    "{\\f16\\fs16 \\par }";

// The shared closer a template must be, when it belongs to one of the identical groups.
std::optional<std::string_view> SharedCloser(std::string_view name);

}  // namespace templates::families
