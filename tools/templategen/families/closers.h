#pragma once

#include <string_view>

// Table closers that several templates share byte for byte. The host pastes one after a table's last row, so each
// is a paragraph outside any table. Kept in one place because pieces that must be identical must not be copied.
// Which templates share their bytes is a fact of the set (IdenticalGroups in roles/set_facts.h), which the checker
// holds the written files to; the legends under the results tables are made by results::LegendCloser.
namespace templates::families {

// One empty paragraph mark in Calibri 8 pt, on a single line (58 bytes).
inline constexpr std::string_view kEmptyCalibri8Closer =
    "\\pard \\nowidctlpar\\widctlpar\\adjustright {\\f16\\fs16 \\par }";

// The same paragraph with its group on a line of its own (60 bytes).
inline constexpr std::string_view kEmptyCalibri8TwoLineCloser =
    "\\pard \\nowidctlpar\\widctlpar\\adjustright \r\n{\\f16\\fs16 \\par }";

// The scope-and-method table's closer: Calibri at the default size, over two lines (54 bytes).
inline constexpr std::string_view kScopeAndMethodCloser =
    "\\pard \\nowidctlpar\\widctlpar\\adjustright\r\n{\\f16 \\par }";

// A justified empty paragraph in Calibri 11 pt after an equipment table (63 bytes).
inline constexpr std::string_view kJustifiedCalibri11Closer =
    "\\pard \\qj \\nowidctlpar\\widctlpar\\adjustright\r\n{\\f16\\fs22 \\par }";

// The same ending in a line end, after the permissible-value tables (65 bytes).
inline constexpr std::string_view kJustifiedCalibri11LineCloser =
    "\\pard \\qj \\nowidctlpar\\widctlpar\\adjustright\r\n{\\f16\\fs22 \\par }\r\n";

}  // namespace templates::families
