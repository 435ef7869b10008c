/*
 * Small factory functions that build formula trees. Leaf nodes carry text and a style, and
 * compound nodes carry ordered children whose positions have fixed meanings. Sub and Sup always
 * make a three-child script, filling the missing slot with an empty Row. Log is not a node kind of
 * its own: it is a Row holding a "log" leaf in function style followed by a Parens node.
 */
#include "tools/equation/equation.h"

#include <utility>

namespace equation {

namespace {

// A leaf with the given UTF-8 text and style and no children.
Node Symbols(std::string text, Style style) {
    Node node;
    node.kind = NodeKind::kSymbols;
    node.style = style;
    node.text = std::move(text);
    return node;
}

// A non-leaf whose meaning depends on the position of each child in `items`.
Node Compound(NodeKind kind, std::vector<Node> items) {
    Node node;
    node.kind = kind;
    node.items = std::move(items);
    return node;
}

}  // namespace

Node Var(std::string text) {
    return Symbols(std::move(text), Style::kVariable);
}
Node Txt(std::string text) {
    return Symbols(std::move(text), Style::kText);
}
Node Num(std::string text) {
    return Symbols(std::move(text), Style::kNumber);
}
Node Greek(std::string text) {
    return Symbols(std::move(text), Style::kGreek);
}
Node Op(std::string text) {
    return Symbols(std::move(text), Style::kOperator);
}
Node Row(std::vector<Node> items) {
    return Compound(NodeKind::kRow, std::move(items));
}
Node Frac(Node numerator, Node denominator) {
    return Compound(NodeKind::kFraction, {std::move(numerator), std::move(denominator)});
}
Node Sqrt(Node radicand) {
    return Compound(NodeKind::kRoot, {std::move(radicand)});
}
// An empty Row fills the missing slot, and layout skips slots that are empty.
Node Sub(Node base, Node subscript) {
    return SubSup(std::move(base), std::move(subscript), Row({}));
}
Node Sup(Node base, Node superscript) {
    return SubSup(std::move(base), Row({}), std::move(superscript));
}
// Children are in the order base, subscript, superscript.
Node SubSup(Node base, Node subscript, Node superscript) {
    return Compound(NodeKind::kScript, {std::move(base), std::move(subscript), std::move(superscript)});
}
// Children are in the order lower limit, upper limit, summand.
Node Sum(Node lower, Node upper, Node summand) {
    return Compound(NodeKind::kSum, {std::move(lower), std::move(upper), std::move(summand)});
}
Node Parens(Node content) {
    return Compound(NodeKind::kParens, {std::move(content)});
}
Node Log(Node argument) {
    return Row({Symbols("log", Style::kFunction), Parens(std::move(argument))});
}

}  // namespace equation
