#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "deploy/template_manifest.h"

namespace {

std::string Name(const deploy::ManifestEntry& e) {
    std::string path(e.relative_path);
    return path.substr(10, path.size() - 14);  // between "\SZABLONY\" and ".rtf"
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST(TemplateManifest, EntriesPairResourceNumbersWithTheirFiles) {
    const auto manifest = deploy::TemplateManifest();
    ASSERT_EQ(manifest.size(), 432u);
    struct Case {
        int entry;
        const char* resource;
        const char* path;
    };
    const Case cases[] = {
        {1, "PLIK1T", "\\SZABLONY\\AAA.rtf"},
        {9, "PLIK9T", "\\SZABLONY\\CHEMDOTABNAG.rtf"},
        {16, "PLIK16T", "\\SZABLONY\\ChemGtTabela.rtf"},
        {17, "PLIK17T", "\\SZABLONY\\CHEMGTTABNAG.rtf"},
        {30, "PLIK30T", "\\SZABLONY\\ChemiaDiTabela3D.rtf"},
        {167, "PLIK167T", "\\SZABLONY\\HSRTABWNC.rtf"},
        {168, "PLIK168T", "\\SZABLONY\\HSRTABWNC_P.rtf"},
        {428, "PLIK428T", "\\SZABLONY\\ZARZODZANIE.rtf"},
        {429, "PLIK429T", "\\SZABLONY\\HSROPODSWIEDZ.rtf"},
        {432, "PLIK432T", "\\SZABLONY\\HSROPODSNAG.rtf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manifest[c.entry - 1].resource_name, c.resource);
        EXPECT_EQ(manifest[c.entry - 1].relative_path, c.path);
    }
    for (std::size_t n = 0; n < manifest.size(); ++n) {
        EXPECT_EQ(manifest[n].resource_name, "PLIK" + std::to_string(n + 1) + "T");
    }
}

TEST(TemplateManifest, NamesKeepTheirRules) {
    const auto manifest = deploy::TemplateManifest();
    std::set<std::string> folded;
    int mixed_case = 0;
    std::size_t longest = 0;
    for (const auto& e : manifest) {
        const std::string name = Name(e);
        ASSERT_TRUE(e.relative_path.starts_with("\\SZABLONY\\") && e.relative_path.ends_with(".rtf")) << name;
        EXPECT_TRUE(folded.insert(Lower(name)).second) << "two entries write " << name;
        EXPECT_GE(name.size(), 3u);
        EXPECT_LE(name.size(), 20u);
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz123_"),
                  std::string::npos);
        if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::islower(c); }))
            ++mixed_case;
        longest = std::max(longest, e.relative_path.size());
    }
    EXPECT_EQ(mixed_case, 113);
    EXPECT_EQ(longest, 34u);
    // The first 428 are in order ignoring case; the last four deliberately are not.
    for (std::size_t n = 1; n < 428; ++n)
        EXPECT_LT(Lower(Name(manifest[n - 1])), Lower(Name(manifest[n])));
    EXPECT_GT(Lower(Name(manifest[427])), Lower(Name(manifest[428])));
}

}  // namespace
