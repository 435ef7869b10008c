#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/templatecheck/rtf_reader.h"
#include "tools/templatecheck/template_folder.h"

// Checks of what the templates say and how it is set, as a reader of the filled report sees it: units and symbols
// with their exponents and indices raised or lowered, fonts that survive the pasting of a piece into an opening
// document, counts that need no inflection, one spelling per symbol, dashes where a dash is meant, and legal acts
// cited as in force and the same way throughout a report.
namespace templatecheck::text {

using Files = TemplateFiles;

// The report text of a template: the body between the markers of a marked document, everything of any other kind.
// Instruction paragraphs speak to the person editing the template and keep their own "token - meaning" lines.
std::vector<const Paragraph*> ReportParagraphs(const Document& doc);

// One template: exponents and indices on the line, counts that need an inflected noun, dashes and "=" in the report
// text, citations of repealed acts, and values kept on the line of their units. Each finding begins with the file name.
std::vector<std::string> CheckTemplateText(std::string_view name, std::string_view bytes);

// Every font number used by a pasted piece (a fragment, or the body of a marked document) is defined by every
// opening document, under the name the piece means.
std::vector<std::string> CheckPastedFonts(const Files& files);

// One spelling for each symbol across the set ("LCpeak" and "LC,Peak" are one symbol written two ways).
std::vector<std::string> CheckSymbolSpellings(const Files& files);

// The legal basis of the environmental-noise report is cited by one of the pieces the report is assembled from, and
// in the same words by the whole-layout report.
std::vector<std::string> CheckReportCitations(const Files& files);

// All of the above over the files given.
std::vector<std::string> CheckTexts(const Files& files);

}  // namespace templatecheck::text
