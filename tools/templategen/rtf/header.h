#pragma once

#include <string_view>

#include "tools/templategen/roles/conventions.h"
#include "tools/templategen/roles/roles.h"
#include "tools/templategen/rtf/writer.h"

// The header every complete document shares: the fixed opening, font table, colour table, style sheet, \info
// group and page setup. Written once here so that the 373 complete documents cannot drift apart.
namespace templates::rtf {

// Font numbers besides Calibri (TemplateRole::calibri_font).
inline constexpr int kTimesFont = 0;
inline constexpr int kArialFont = 1;
inline constexpr int kSymbolFont = 3;
inline constexpr int kWingdingsFont = 10;
inline constexpr int kComicFont = 15;
inline constexpr int kSecondCalibriFont = 17;  // Calibri as the environmental-noise pieces number it
inline constexpr int kCambriaFont = 18;

// Colour indexes in the shared colour table.
inline constexpr int kRed = 6;
inline constexpr int kGrey = 15;

enum class HeaderStyles { kNone, kHeaderFooter };

struct HeaderOptions {
    std::string_view title;       // written as \title in \info when not empty
    int first_variant_font = 40;  // number of the first charset variant of the text fonts
    // Opening documents carry the header and footer styles only when they have a page header or footer;
    // marked and whole-layout documents always carry the full set.
    HeaderStyles opening_styles = HeaderStyles::kNone;
};

// Writes everything from "{\rtf1" to the section properties; the caller continues with page header and footer
// groups and then the body.
void WriteHeader(Writer& w, const TemplateRole& role, const HeaderOptions& options = {});

// An empty page header group, as marked documents carry.
void WriteEmptyPageHeader(Writer& w, const TemplateRole& role);

}  // namespace templates::rtf
