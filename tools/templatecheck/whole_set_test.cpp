#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/templatecheck/whole_set.h"
#include "tools/templategen/families/families.h"
#include "tools/templategen/roles/roles.h"

namespace templatecheck {
namespace {

// The set as the generator writes it. Each case below looks only for the failure its damage must add, and makes
// sure the undamaged set does not report it already.
const TemplateFiles& Generated() {
    static const TemplateFiles kFiles = [] {
        TemplateFiles files;
        for (const templates::TemplateRole& role : templates::AllRoles()) {
            files.emplace(std::string(role.name), templates::families::BuildTemplate(role));
        }
        return files;
    }();
    return kFiles;
}

std::string Failures(const TemplateFiles& files) {
    std::string all;
    for (const Proof& proof : ProveWholeSet(files)) {
        for (const std::string& failure : proof.failures)
            all += failure + "\n";
    }
    return all;
}

void ReplaceLast(std::string& s, const std::string& from, const std::string& to) {
    auto at = s.rfind(from);
    ASSERT_NE(at, std::string::npos) << "fixture lacks " << from;
    s.replace(at, from.size(), to);
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

TEST(WholeSet, ReportsWhatADamagedSetNoLongerHolds) {
    struct Case {
        const char* what;
        std::function<void(TemplateFiles&)> damage;
        const char* expected;
    } cases[] = {
        {"a misspelt token in a body", [](TemplateFiles& f) { ReplaceLast(f["HSRTABWPUNKT"], "<LSRD>", "<LSRDX>"); },
         "<LSRDX> is not a listed name (HSRTABWPUNKT)"},
        {"a listed name gone from every content",
         [](TemplateFiles& f) {
             for (const char* name : {"HSROWSTEPA", "HalasSrodowiskowy"}) {
                 ReplaceAll(f[name], "<CHARAKTERDZIALALNOSCI>", "charakter");
             }
         },
         "<CHARAKTERDZIALALNOSCI>"},
        {"an instruction-only name used in a body",
         [](TemplateFiles& f) { ReplaceLast(f["HSRTABOBJ"], "<WSPROZH>", "<WSPROZH> <AKREDYTOWANA>"); },
         "content: <AKREDYTOWANA> is not a listed name (HSRTABOBJ)"},
        {"the triple-bracket token in single brackets",
         [](TemplateFiles& f) { ReplaceLast(f["HSRTABOBJ"], "<WSPROZH>", "<WSPROZH> <TabPodstawa>"); },
         "wrong form: <TabPodstawa> in HSRTABOBJ"},
        {"a closer that takes another group's bytes", [](TemplateFiles& f) { f["HSROWSTEPPUNKTYEND"] = f["WYPEND"]; },
         "identical, but should not be: HSROWSTEPPUNKTYEND, HSROWYPEND, WYPEND"},
        {"a member of an identical group that differs", [](TemplateFiles& f) { f["HSROWYPEND"] += "\r\n"; },
         "expected one content for HSROWYPEND, WYPEND, found it in HSROWYPEND"},
        {"a document larger than the whole report",
         [](TemplateFiles& f) { f["OCENATABLICA"] += std::string(f["HalasSrodowiskowy"].size(), ' '); },
         "the largest file is OCENATABLICA"},
        {"a fragment smaller than the smallest", [](TemplateFiles& f) { f["HSRTABEND"] = "\\pard "; },
         "the smallest file is HSRTABEND"},
        {"a complete document without a real header",
         [](TemplateFiles& f) { f["HSRTABA"] = "{\\rtf1\\ansi \\pard <DATABADAN>\\par }"; }, "HSRTABA ("},
        {"a formula object in a third document",
         [](TemplateFiles& f) {
             const std::string& source = f["HSROWSTEPF"];
             auto begin = source.find("{\\object");
             auto end = source.find("}}}", begin) + 3;
             ReplaceLast(f["HSROWSTEPE"], "<UWAGIDOTLA>", "<UWAGIDOTLA>" + source.substr(begin, end - begin));
         },
         "HSROWSTEPE: holds an object or a picture"},
        {"a formula object lost",
         [](TemplateFiles& f) {
             std::string& source = f["HSROWSTEPF"];
             auto begin = source.find("{\\object");
             source.erase(begin, source.find("}}}", begin) + 3 - begin);
         },
         "HSROWSTEPF: 9 formula objects, expected 10"},
        {"a stub that only shows its name",
         [](TemplateFiles& f) { f["HSROWSTEPB"] = "{\\rtf1\\ansi \\pard HSROWSTEPB\\par }"; },
         "showing only their name: HSROWSTEPB"},
        {"a fragment written on one line", [](TemplateFiles& f) { ReplaceAll(f["HSROPODSEND"], "\r\n", ""); },
         "fragments without a line break, expected 7"},
        {"a template missing", [](TemplateFiles& f) { f.erase("HSRTABA"); }, "no file: HSRTABA"},
        {"a file that is no template", [](TemplateFiles& f) { f["HSRTABX"] = f["HSRTABA"]; }, "in no family: HSRTABX"},
        {"a marked document of the wrong marker",
         [](TemplateFiles& f) { ReplaceAll(f["HSROWSTEPC"], "<SZABLONSTART>", "<SZABLONSTARTT>"); },
         "marked, <SZABLONSTART>: 139, expected 140"},
    };
    const std::string before = Failures(Generated());
    for (const Case& c : cases) {
        ASSERT_EQ(before.find(c.expected), std::string::npos) << c.what << ": reported before the damage";
        TemplateFiles damaged = Generated();
        c.damage(damaged);
        const std::string after = Failures(damaged);
        EXPECT_NE(after.find(c.expected), std::string::npos) << c.what << ": expected \"" << c.expected << "\", got:\n"
                                                             << after;
    }
}

}  // namespace
}  // namespace templatecheck
