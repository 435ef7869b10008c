#include "tools/templategen/where.h"

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace templates {
namespace {

// A family's writer and the files of the tables it builds from, relative to the generator's folder.
struct FamilyFiles {
    Family family;
    std::string_view writer;
    std::vector<std::string_view> files;  // the writer's file first
};

const std::vector<FamilyFiles>& AllFamilyFiles() {
    static const std::vector<FamilyFiles> kFiles = {
        {Family::kDocumentFrame, "WriteDocumentFrame", {"families/document_frame.cpp"}},
        {Family::kTitleBlock, "WriteTitleBlock", {"families/title_block.cpp"}},
        {Family::kReportSections, "WriteReportSections", {"families/report_sections.cpp"}},
        {Family::kShortReport, "WriteShortReport", {"families/short_report.cpp"}},
        {Family::kMethodSections, "WriteMethodSections", {"families/method_sections.cpp", "families/method_table.cpp"}},
        {Family::kTabResults,
         "WriteTabResults",
         {"families/tab_results.cpp", "families/results_domains.cpp", "families/results_layout.cpp"}},
        {Family::kTabelaResults,
         "WriteTabelaResults",
         {"families/tabela_results.cpp", "families/results_domains.cpp", "families/results_layout.cpp"}},
        {Family::kAssessment, "WriteAssessment", {"families/assessment.cpp", "families/assessment_domains.cpp"}},
        {Family::kPermissibleValues, "WritePermissibleValues", {"families/permissible_values.cpp"}},
        {Family::kEnvironmentalNoise,
         "WriteEnvironmentalNoise",
         {"families/environmental_noise.cpp", "families/environmental_noise_parts.cpp"}},
    };
    return kFiles;
}

// The numbers (from 1) of the lines of a file that hold `needle`, at most `most` of them.
std::vector<int> LinesHolding(const std::filesystem::path& file, std::string_view needle, std::size_t most) {
    std::vector<int> lines;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; lines.size() < most && std::getline(in, line); ++number) {
        if (line.find(needle) != std::string::npos)
            lines.push_back(number);
    }
    return lines;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "file:12, 40" for the lines that hold the needle, or "" when none does.
std::string Places(const std::filesystem::path& root, std::string_view file, std::string_view needle) {
    constexpr std::size_t kMost = 4;
    const std::vector<int> lines = LinesHolding(root / file, needle, kMost);
    if (lines.empty())
        return {};
    std::string places = "tools/templategen/" + std::string(file) + ":";
    for (std::size_t i = 0; i < lines.size(); ++i)
        places += (i > 0 ? ", " : "") + std::to_string(lines[i]);
    return places;
}

// The quoted words without spaces on the first line of a file that holds `needle`. A row of a family's table that
// names a group names there the keys of its rows in other tables (a Tabela group's row names its domain's TAB
// prefix, the key of the domain table).
std::vector<std::string> KeysBeside(const std::filesystem::path& file, std::string_view needle) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line) && line.find(needle) == std::string::npos) {
    }
    std::vector<std::string> keys;
    for (std::size_t open = line.find('"'); open != std::string::npos; open = line.find('"', open)) {
        const std::size_t close = line.find('"', open + 1);
        if (close == std::string::npos)
            break;
        std::string key = line.substr(open + 1, close - open - 1);
        if (!key.empty() && key.find(' ') == std::string::npos && Quoted(key) != needle)
            keys.push_back(std::move(key));
        open = close + 1;
    }
    return keys;
}

}  // namespace

void PrintWhere(const TemplateRole& role, const std::filesystem::path& source_root, std::ostream& out) {
    out << role.name << ": " << FamilyName(role.family) << ", " << KindName(role.kind);
    if (!role.group.empty())
        out << ", group " << role.group;
    out << ", role " << role.role << "\n";
    out << "  roles table: " << Places(source_root, "roles/roles.cpp", Quoted(role.name)) << "\n";
    for (const FamilyFiles& family : AllFamilyFiles()) {
        if (family.family != role.family)
            continue;
        out << "  writer:      " << family.writer << " in "
            << Places(source_root, family.files.front(), std::string(family.writer) + "(") << "\n";
        // The lines that name the template itself, else those that name its group (a domain's row of a table),
        // else those that name a key its group's row gives.
        const std::vector<std::string> keys = role.group.empty()
                                                  ? std::vector<std::string>{}
                                                  : KeysBeside(source_root / family.files.front(), Quoted(role.group));
        for (std::string_view file : family.files) {
            std::string places = Places(source_root, file, Quoted(role.name));
            std::string what = "names it";
            if (places.empty() && !role.group.empty()) {
                places = Places(source_root, file, Quoted(role.group));
                what = "names its group";
            }
            for (std::size_t k = 0; places.empty() && k < keys.size(); ++k) {
                places = Places(source_root, file, Quoted(keys[k]));
                what = "names " + keys[k] + ", beside its group";
            }
            if (!places.empty())
                out << "  " << what << ": " << places << "\n";
        }
    }
}

}  // namespace templates
