#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "deploy/template_manifest.h"
#include "host/layout.h"

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The names as the list the build makes the table from gives them: one a line, comments and
// blank lines aside.
std::vector<std::string> ListedNames() {
    std::ifstream list(INSTALATOR_TEMPLATE_MANIFEST);
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);) {
        line.erase(line.find_last_not_of(" \t\r") + 1);
        line.erase(0, line.find_first_not_of(" \t"));
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
    }
    return names;
}

TEST(TemplateManifest, EntriesPairResourceNumbersWithTheListedFilesInTheirOrder) {
    const auto manifest = deploy::TemplateManifest();
    const std::vector<std::string> listed = ListedNames();
    ASSERT_EQ(manifest.size(), 432u);
    ASSERT_EQ(listed.size(), manifest.size());
    for (std::size_t n = 0; n < manifest.size(); ++n) {
        EXPECT_EQ(manifest[n].resource_name, "PLIK" + std::to_string(n + 1) + "T");
        EXPECT_EQ(manifest[n].name, listed[n]) << "entry " << n + 1;
    }
    // A few entries as the host knows them, its folder and letter case included.
    struct Case {
        int entry;
        const char* resource;
        const char* path;
    };
    const Case cases[] = {
        {1, "PLIK1T", "\\SZABLONY\\AAA.rtf"},
        {9, "PLIK9T", "\\SZABLONY\\CHEMDOTABNAG.rtf"},
        {30, "PLIK30T", "\\SZABLONY\\ChemiaDiTabela3D.rtf"},
        {168, "PLIK168T", "\\SZABLONY\\HSRTABWNC_P.rtf"},
        {432, "PLIK432T", "\\SZABLONY\\HSROPODSNAG.rtf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manifest[c.entry - 1].resource_name, c.resource);
        EXPECT_EQ(host::TemplatePath(manifest[c.entry - 1].name), c.path);
    }
}

TEST(TemplateManifest, NamesKeepTheirRules) {
    const auto manifest = deploy::TemplateManifest();
    std::set<std::string> folded;
    for (const auto& e : manifest) {
        const std::string name(e.name);
        EXPECT_TRUE(folded.insert(Lower(name)).second) << "two entries write " << name;
        EXPECT_GE(name.size(), 3u);
        EXPECT_LE(name.size(), 20u);
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz123_"),
                  std::string::npos);
        // Letter case is part of the name: the results tables and two reports are named in mixed
        // case, every other template in upper case.
        const bool mixed = std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::islower(c); });
        const bool named_mixed =
            name.find("Tabela") != std::string::npos || name == "HalasSrodowiskowy" || name == "SprawozdanieZwiezle";
        EXPECT_EQ(mixed, named_mixed) << name;
    }
    // The first 428 are in order ignoring case; the last four deliberately are not.
    for (std::size_t n = 1; n < 428; ++n)
        EXPECT_LT(Lower(std::string(manifest[n - 1].name)), Lower(std::string(manifest[n].name)));
    EXPECT_GT(Lower(std::string(manifest[427].name)), Lower(std::string(manifest[428].name)));
}

}  // namespace
