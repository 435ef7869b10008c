/*
 * Maps each family to its writer through the kWriters table. BuildTemplate runs the writers of a
 * role's family in table order, returns the first bytes produced, and throws std::logic_error when
 * none produces any.
 */
#include "tools/templategen/families/families.h"

#include <stdexcept>

namespace templates::families {
namespace {

struct Entry {
    Family family;
    FamilyWriter write;
};

constexpr Entry kWriters[] = {
    {Family::kDocumentFrame, &WriteDocumentFrame},         {Family::kTitleBlock, &WriteTitleBlock},
    {Family::kReportSections, &WriteReportSections},       {Family::kShortReport, &WriteShortReport},
    {Family::kMethodSections, &WriteMethodSections},       {Family::kTabResults, &WriteTabResults},
    {Family::kTabelaResults, &WriteTabelaResults},         {Family::kAssessment, &WriteAssessment},
    {Family::kPermissibleValues, &WritePermissibleValues}, {Family::kEnvironmentalNoise, &WriteEnvironmentalNoise},
};

// The entry count must equal kFamilyCount, so changing one without the other fails to compile.
static_assert(std::size(kWriters) == kFamilyCount);

}  // namespace

std::string BuildTemplate(const TemplateRole& role) {
    for (const Entry& entry : kWriters) {
        if (entry.family != role.family)
            continue;
        if (std::optional<std::string> bytes = entry.write(role))
            return *std::move(bytes);
    }
    throw std::logic_error("no family writer builds " + std::string(role.name));
}

}  // namespace templates::families
