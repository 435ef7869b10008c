#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/templatecheck/layout/font_metrics.h"
#include "tools/templatecheck/template_folder.h"
#include "tools/templategen/roles/roles.h"

// How the tables of a template will look once the host has filled it, judged from the RTF itself:
// - every fixed word fits its cell at its font, size and weight (a word never breaks in the middle);
// - heading rows begin their table, so that a table running onto the next page repeats them;
// - the rows of a table with heading rows, and rows that continue another piece's table, do not split across pages
//   and draw the same 0.5 pt lines as the headings;
// - every table spans the text width of the page, so the tables of one report share their edges;
// - no column is blank in every row, and no two headings of one row are the same.
namespace templatecheck::layout {

// Fragments name fonts by number only; they get the numbers of the opening documents (`opening_fonts`).
std::vector<std::string> CheckLayout(const templates::TemplateRole& role,
                                     std::string_view bytes,
                                     const std::map<int, std::string>& opening_fonts,
                                     FontMetrics& metrics);

// Every template of the roles table among `files`; the opening fonts are those of START.
std::vector<std::string> CheckFolderLayout(const TemplateFiles& files);

}  // namespace templatecheck::layout
