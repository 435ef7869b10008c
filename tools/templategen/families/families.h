#pragma once

#include <optional>
#include <string>

#include "tools/templategen/roles/roles.h"

// One writer per family. A writer returns the complete bytes of a template of its family, or std::nullopt for a
// template it does not build.
namespace templates::families {

using FamilyWriter = std::optional<std::string> (*)(const TemplateRole& role);

std::optional<std::string> WriteDocumentFrame(const TemplateRole& role);
std::optional<std::string> WriteTitleBlock(const TemplateRole& role);
std::optional<std::string> WriteReportSections(const TemplateRole& role);
std::optional<std::string> WriteShortReport(const TemplateRole& role);
std::optional<std::string> WriteMethodSections(const TemplateRole& role);
std::optional<std::string> WriteTabResults(const TemplateRole& role);
std::optional<std::string> WriteTabelaResults(const TemplateRole& role);
std::optional<std::string> WriteAssessment(const TemplateRole& role);
std::optional<std::string> WritePermissibleValues(const TemplateRole& role);
std::optional<std::string> WriteEnvironmentalNoise(const TemplateRole& role);

// The bytes of one template, from its family's writer. Throws std::logic_error when that writer does not build it:
// every template of the set has a writer, and a gap must stop the generator rather than leave a file behind.
std::string BuildTemplate(const TemplateRole& role);

}  // namespace templates::families
