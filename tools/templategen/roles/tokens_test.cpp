#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/templategen/roles/tokens.h"

namespace templates {
namespace {

std::vector<std::string> Found(std::string_view text) {
    std::vector<std::string> tokens;
    for (const FoundToken& t : FindTokens(text)) {
        EXPECT_EQ(text.substr(t.offset, t.text.size()), t.text);
        tokens.emplace_back(t.text);
    }
    return tokens;
}

TEST(Tokens, FoundByTheirShape) {
    using List = std::vector<std::string>;
    struct {
        const char* text;
        List tokens;
    } cases[] = {
        {"<NRC> i <METSRkJ>", {"<NRC>", "<METSRkJ>"}},
        {"wg <<<TabPodstawa>>>.", {"<<<TabPodstawa>>>"}},
        {"<<NRC>>", {"<NRC>"}},          // two brackets: the inner pair is the token
        {"<<<NRC>", {"<NRC>"}},          // an unclosed triple: the last bracket opens a single one
        {"<<<<NRC>>>>", {"<<<NRC>>>"}},  // the first bracket is text
        {"<> < NRC> <NR C> <NRĆ>", {}},  // no name, spaces and letters beyond ASCII are no name
        {"a<b>c<D1>", {"<b>", "<D1>"}},  // tokens need no space around them
        {"<NRC", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(c.text), c.tokens) << c.text;
}

TEST(Tokens, LengthAtAPosition) {
    EXPECT_EQ(TokenLength("x<NRC>y", 1), 5u);
    EXPECT_EQ(TokenLength("x<NRC>y", 0), 0u);
    EXPECT_EQ(TokenLength("<<<TabPodstawa>>>", 0), 17u);
    EXPECT_EQ(TokenLength("<NRC>", 5), 0u);  // at the end
}

}  // namespace
}  // namespace templates
