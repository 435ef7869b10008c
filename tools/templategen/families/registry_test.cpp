#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/templategen/families/families.h"

namespace templates::families {
namespace {

// A template that no family writes must stop the generator, not leave some stand-in file in the set.
TEST(BuildTemplate, StopsOnATemplateNoWriterBuilds) {
    for (const char* known : {"AAA", "CHDIMETODA", "CHEMDOTABNAG", "HSRTABA"}) {
        TemplateRole unknown = *FindRole(known);
        unknown.name = unknown.role = unknown.group = "NIEZNANY";
        EXPECT_THROW(BuildTemplate(unknown), std::logic_error) << known;
        EXPECT_FALSE(BuildTemplate(*FindRole(known)).empty()) << known;
    }
}

}  // namespace
}  // namespace templates::families
