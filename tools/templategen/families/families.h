#pragma once

#include <optional>
#include <string>

#include "../roles/roles.h"

// One writer per family. A writer returns the complete bytes of a template of its family, or std::nullopt for a
// template it does not build (yet); such a template gets the shared placeholder of its kind, so the set is always
// complete and valid while families are being written.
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

// The placeholder of the role's kind: header, instructions and markers around a neutral body.
std::string PlaceholderTemplate(const TemplateRole& role);

// The bytes of one template: its family's writer, else the placeholder.
std::string BuildTemplate(const TemplateRole& role);

}  // namespace templates::families
