// The formula in LibreOffice Math's own notation: what a reader that imports the object as an
// editable formula should end up with.

#include "base/utf.h"
#include "tools/equation/bytes.h"
#include "tools/equation/equation.h"

namespace equation {
namespace {

// Maps the code points used as operators or Greek letters to LibreOffice Math keywords, for
// example U+2212 to - and U+22C5 to cdot. Any other point is emitted as the single char of its
// value, as with = and +.
std::string Symbol(char32_t point) {
    switch (point) {
        case 0x0394:
            return "%DELTA";
        case 0x03C3:
            return "%sigma";
        case 0x2212:
            return "-";
        case 0x22C5:
            return "cdot";
        case 0x2211:
            return "sum";
        default:
            return std::string(1, static_cast<char>(point));
    }
}

// Walks the node tree and returns Math notation. Compound parts are wrapped in braces so that an
// operand of several tokens stays one group.
std::string Of(const Node& node) {
    switch (node.kind) {
        case NodeKind::kSymbols: {
            // Operators and Greek letters go through Symbol one point at a time, separated by
            // spaces. Variables, numbers and text are copied as their UTF-8 text.
            if (node.style == Style::kOperator || node.style == Style::kGreek) {
                std::string out;
                for (char32_t point : base::ToUtf32(node.text))
                    out += (out.empty() ? "" : " ") + Symbol(point);
                return out;
            }
            return node.text;
        }
        case NodeKind::kRow: {
            std::string out;
            for (const Node& item : node.items)
                out += (out.empty() ? "" : " ") + Of(item);
            return out;
        }
        case NodeKind::kFraction:
            return "{" + Of(node.items[0]) + "} over {" + Of(node.items[1]) + "}";
        case NodeKind::kRoot:
            return "sqrt{" + Of(node.items[0]) + "}";
        // items[0] is the base, items[1] the subscript and items[2] the superscript, each added
        // only when not empty. A u with B and 2 gives u_{B}^{2}.
        case NodeKind::kScript: {
            std::string out = Of(node.items[0]);
            if (!node.items[1].Empty())
                out += "_{" + Of(node.items[1]) + "}";
            if (!node.items[2].Empty())
                out += "^{" + Of(node.items[2]) + "}";
            return out;
        }
        case NodeKind::kSum:
            // The items are the lower limit, the upper limit and the body, giving for example sum
            // from{j = 1} to{n} {...}.
            return "sum from{" + Of(node.items[0]) + "} to{" + Of(node.items[1]) + "} {" + Of(node.items[2]) + "}";
        case NodeKind::kParens:
            // left( and right) make the brackets grow with what they enclose.
            return "left( " + Of(node.items[0]) + " right)";
    }
    // Reached only for a kind outside the cases above, and yields an empty string.
    return {};
}

}  // namespace

std::string StarMathOf(const Formula& formula) {
    return Of(formula.root);
}

}  // namespace equation
