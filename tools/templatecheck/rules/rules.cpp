/*
 * Gathers every family's body rules into one map, built on the first call, and looks templates up
 * by name.
 */
#include "tools/templatecheck/rules/rules.h"

#include <map>
#include <string>

namespace templatecheck {

const BodyRule* FindBodyRule(std::string_view name) {
    static const std::map<std::string, BodyRule, std::less<>> kAll = [] {
        std::map<std::string, BodyRule, std::less<>> all;
        for (auto family :
             {DocumentFrameRules, TitleBlockRules, ReportSectionsRules, ShortReportRules, MethodSectionsRules,
              TabResultsRules, TabelaResultsRules, AssessmentRules, PermissibleValuesRules, EnvironmentalNoiseRules}) {
            // emplace keeps the first rule under a name, so a later family cannot replace it; the
            // key copies the name before the rule is moved.
            for (BodyRule& rule : family())
                all.emplace(std::string(rule.name), std::move(rule));
        }
        return all;
    }();
    auto it = kAll.find(name);
    return it == kAll.end() ? nullptr : &it->second;
}

}  // namespace templatecheck
