/*
 * Lays a formula tree out into line and text drawing operations measured in twips (240 for 12 pt).
 * Lay recurses by node kind, and each branch returns a Box whose operations are relative to the
 * left end of its baseline, with y growing downward. Composite branches lay out their children
 * first and place them with offsets through Place and Append, which copy the child's operations
 * shifted. LayOut then moves everything by a margin and the ascent so the picture starts at (0,
 * 0).
 */
#include "tools/equation/layout.h"

#include "base/utf.h"
#include "tools/equation/bytes.h"

#include <algorithm>
#include <cmath>

namespace equation {
namespace {

constexpr int kFullSize = 240;  // 12 pt
constexpr const char* kTextFace = "Times New Roman";
constexpr const char* kSymbolFace = "Symbol";

// A laid-out piece of the formula, with its extents and its drawing operations.
struct Box {
    // The horizontal advance the caller moves by after placing this box.
    int width = 0;
    int ascent = 0;           // above the baseline
    int descent = 0;          // below it
    std::vector<DrawOp> ops;  // relative to the left end of the baseline

    // Only the operations are copied with their points shifted. The width and extents are left for
    // the caller to update.
    void Place(const Box& other, int dx, int dy) {
        for (DrawOp op : other.ops) {
            for (Point& p : op.line) {
                p.x += dx;
                p.y += dy;
            }
            ops.push_back(std::move(op));
        }
    }
};

// Em fractions round to the nearest twip, so 0.28 of 240 is 67.2, which gives 67.
int Scaled(int size, double em) {
    return static_cast<int>(std::lround(size * em));
}
// Full size gives 140, and any smaller size gives 100, so scripts within scripts stop shrinking
// after one level.
int ScriptSize(int size) {
    return size >= kFullSize ? kFullSize * 7 / 12 : kFullSize * 5 / 12;
}

// Characters the Symbol font draws, with their code in that font.
int SymbolCode(char32_t point) {
    // -1 means the character stays in the text font.
    switch (point) {
        case 0x0394:
            return 0x44;  // Delta
        case 0x03C3:
            return 0x73;  // sigma
        case 0x2211:
            return 0x53;  // summation sign
        case 0x2212:
            return 0x2D;  // minus
        case 0x22C5:
            return 0xD7;  // dot operator
        case 0x00B1:
            return 0xB1;
        case '=':
            return 0x3D;
        case '+':
            return 0x2B;
        default:
            return -1;
    }
}

// Advance widths in thousandths of an em, close enough to Times New Roman and Symbol for layout.
int Advance(char32_t c, bool symbol) {
    // In the Symbol font, 0xD7 is narrow, 0x53 is wide and every other code is treated as 610.
    if (symbol)
        return c == 0xD7 ? 250 : c == 0x53 ? 600 : 610;
    if (c >= '0' && c <= '9')
        return 500;
    switch (c) {
        case ',':
        case '.':
        case ' ':
            return 250;
        case 'i':
        case 'j':
        case 'l':
        case 't':
            return 278;
        case 'f':
        case 'r':
            return 333;
        case 's':
            return 389;
        case 'c':
        case 'e':
            return 444;
        case 'm':
            return 778;
        case 'w':
            return 722;
        case 'A':
        case 'D':
        case 'N':
        case 'U':
            return 722;
        case 'B':
        case 'C':
            return 667;
        case 'L':
        case 'T':
            return 611;
        default:
            return c >= 'A' && c <= 'Z' ? 667 : 500;
    }
}

// One text run. Each byte's advance is stored so that a renderer can space characters exactly.
Box Text(const std::string& bytes, const TextFont& font, bool symbol) {
    Box box;
    DrawOp op;
    int advance = 0;
    for (unsigned char c : bytes) {
        // At size 240, a digit (500) gives 120 twips and 'm' (778) gives 187.
        const int width = Scaled(font.height, Advance(c, symbol) / 1000.0);
        op.advances.push_back(width);
        advance += width;
    }
    // An italic run gets 5% extra so that the slanted last letter is not clipped.
    box.width = advance + (font.italic ? Scaled(font.height, 0.05) : 0);
    // Ascent and descent are fixed fractions of the font height and do not depend on the
    // characters.
    box.ascent = Scaled(font.height, 0.75);
    box.descent = Scaled(font.height, 0.22);
    op.font = font;
    op.bytes = bytes;
    op.line = {Point{0, 0}};
    box.ops.push_back(op);
    return box;
}

// The item goes at the current width plus the leading gap. The row's ascent and descent grow to
// cover it.
void Append(Box& row, const Box& item, int gap_before = 0, int gap_after = 0) {
    row.Place(item, row.width + gap_before, 0);
    row.width += gap_before + item.width + gap_after;
    row.ascent = std::max(row.ascent, item.ascent);
    row.descent = std::max(row.descent, item.descent);
}

DrawOp Line(std::vector<Point> points) {
    DrawOp op;
    op.is_text = false;
    op.line = std::move(points);
    return op;
}

// Forward declaration for the mutual recursion between Lay and the per-kind builders.
Box Lay(const Node& node, int size);

// A leaf. Its height is set before any text is laid, so an empty leaf still has a line's ascent
// and descent.
Box Symbols(const Node& node, int size) {
    Box row;
    row.ascent = Scaled(size, 0.75);
    row.descent = Scaled(size, 0.22);
    const bool spaced = node.style == Style::kOperator;
    // Characters in the same font go out as one run; operators each get space around them.
    std::string run;
    bool run_symbol = false;
    // Writes out the pending run in a single font. Variable style is drawn in italic.
    auto flush = [&] {
        if (run.empty())
            return;
        Append(row, Text(run, TextFont{run_symbol ? kSymbolFace : kTextFace, size, node.style == Style::kVariable},
                         run_symbol));
        run.clear();
    };
    for (char32_t point : base::ToUtf32(node.text)) {
        const int code = SymbolCode(point);
        // Only Greek and operator styles switch to the Symbol font, so '=' in a variable leaf
        // stays in the text font.
        const bool symbol = code >= 0 && (node.style == Style::kGreek || node.style == Style::kOperator);
        // Characters that do not switch to the Symbol font keep only the low byte of their code
        // point.
        const char byte = static_cast<char>(symbol ? code : static_cast<int>(point & 0xFF));
        // Each operator character is a separate run with equal space on both sides: 60 twips at
        // full size, or 29 for the dot operator.
        if (spaced) {
            const int gap = Scaled(size, point == 0x22C5 ? 0.12 : 0.25);
            Append(row, Text(std::string(1, byte), TextFont{symbol ? kSymbolFace : kTextFace, size, false}, symbol),
                   gap, gap);
            continue;
        }
        // A new run starts each time the font changes.
        if (symbol != run_symbol)
            flush();
        run_symbol = symbol;
        run += byte;
    }
    flush();
    return row;
}

// The numerator goes above a bar on the math axis and the denominator below it, both centred over
// the wider of the two plus padding.
Box Fraction(const Node& node, int size) {
    const Box num = Lay(node.items[0], size);
    const Box den = Lay(node.items[1], size);
    const int pad = Scaled(size, 0.12);
    const int axis = Scaled(size, 0.28);
    const int gap = Scaled(size, 0.12);
    Box box;
    box.width = std::max(num.width, den.width) + 2 * pad;
    // The numerator's baseline is raised so that its lowest point sits `gap` above the bar. At 240
    // the bar is at y = -67 and the gap is 29.
    box.Place(num, (box.width - num.width) / 2, -axis - gap - num.descent);
    box.Place(den, (box.width - den.width) / 2, -axis + gap + den.ascent);
    box.ops.push_back(Line({{pad / 2, -axis}, {box.width - pad / 2, -axis}}));
    box.ascent = axis + gap + num.descent + num.ascent;
    // The value is clamped at 0 because a shallow denominator may stay above the baseline.
    box.descent = std::max(0, gap + den.ascent + den.descent - axis);
    return box;
}

// The radicand sits after a 0.55 em sign, and the sign's top stroke runs over it with 0.12 em of
// headroom.
Box Root(const Node& node, int size) {
    const Box inner = Lay(node.items[0], size);
    const int sign = Scaled(size, 0.55);
    const int top = -inner.ascent - Scaled(size, 0.12);
    const int bottom = inner.descent;
    Box box;
    box.Place(inner, sign, 0);
    // Five points: a short rising tick, a down-stroke to the radicand's bottom, an up-stroke to
    // the top, then the bar across the radicand.
    box.ops.push_back(Line({{Scaled(size, 0.04), (top + bottom) / 2 + Scaled(size, 0.1)},
                            {Scaled(size, 0.16), (top + bottom) / 2},
                            {Scaled(size, 0.30), bottom},
                            {sign - Scaled(size, 0.06), top},
                            {sign + inner.width + Scaled(size, 0.08), top}}));
    box.width = sign + inner.width + Scaled(size, 0.12);
    box.ascent = -top + Scaled(size, 0.04);
    box.descent = bottom;
    return box;
}

// Script slots left empty are skipped. Subscript and superscript both start at the base's right
// edge, so they stack rather than follow each other.
Box Script(const Node& node, int size) {
    Box box = Lay(node.items[0], size);
    const int small = ScriptSize(size);
    int extra = 0;
    if (!node.items[1].Empty()) {
        const Box sub = Lay(node.items[1], small);
        // At full size the subscript baseline drops 60 twips.
        const int shift = Scaled(size, 0.25);
        box.Place(sub, box.width, shift);
        box.descent = std::max(box.descent, shift + sub.descent);
        extra = std::max(extra, sub.width);
    }
    if (!node.items[2].Empty()) {
        const Box sup = Lay(node.items[2], small);
        // The raise is at least 101 twips at full size. A tall base lifts it further, to its
        // ascent less 84.
        const int shift = std::max(Scaled(size, 0.42), box.ascent - Scaled(size, 0.35));
        box.Place(sup, box.width, -shift);
        box.ascent = std::max(box.ascent, shift + sup.ascent);
        extra = std::max(extra, sup.width);
    }
    // The box widens by the wider script plus a small gap.
    box.width += extra + Scaled(size, 0.04);
    return box;
}

// The sign is drawn 1.5 times larger and centred in a column as wide as the widest of the sign and
// the two limits. The upper limit goes above it, the lower limit below it, and the summand follows
// on the baseline.
Box SumBox(const Node& node, int size) {
    const int small = ScriptSize(size);
    const Box lower = Lay(node.items[0], small);
    const Box upper = Lay(node.items[1], small);
    const Box body = Lay(node.items[2], size);
    const int sign_size = size * 3 / 2;
    const Box sign = Text(std::string(1, '\x53'), TextFont{kSymbolFace, sign_size, false}, true);
    const int sign_shift = Scaled(size, 0.22);  // centre the larger sign on the math axis
    const int width = std::max({sign.width, lower.width, upper.width});
    const int lead = Scaled(size, 0.1);
    Box box;
    box.Place(sign, lead + (width - sign.width) / 2, sign_shift);
    // The sign's top and bottom are measured after the downward shift, and the limits are placed
    // from these values.
    const int sign_top = sign.ascent - sign_shift;
    const int sign_bottom = sign.descent + sign_shift;
    box.Place(upper, lead + (width - upper.width) / 2, -sign_top - upper.descent - Scaled(size, 0.06));
    box.Place(lower, lead + (width - lower.width) / 2, sign_bottom + lower.ascent);
    box.width = lead + width + Scaled(size, 0.12);
    box.ascent = sign_top + upper.descent + upper.ascent + Scaled(size, 0.06);
    box.descent = sign_bottom + lower.ascent + lower.descent;
    // The summand is appended, so the box's ascent and descent also grow to cover it.
    Append(box, body);
    return box;
}

// Brackets are drawn as curves so that they grow with what they enclose.
std::vector<Point> Bracket(int x_outer, int x_inner, int top, int bottom) {
    // Nine points from top to bottom. x is at x_inner at both ends and reaches x_outer at the
    // middle, following a half sine. x_outer below x_inner bows the curve left, and above it bows
    // the curve right.
    std::vector<Point> points;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double bulge = std::sin(t * 3.14159265358979);
        points.push_back({x_inner + static_cast<int>(std::lround((x_outer - x_inner) * bulge)),
                          top + static_cast<int>(std::lround((bottom - top) * t))});
    }
    return points;
}

// Each side gets 0.33 em. The left curve runs from 58 to 19 at full size, and the right one bows
// out past the content by 22 to 60.
Box ParensBox(const Node& node, int size) {
    const Box inner = Lay(node.items[0], size);
    const int side = Scaled(size, 0.33);
    const int top = -inner.ascent - Scaled(size, 0.02);
    const int bottom = inner.descent + Scaled(size, 0.02);
    Box box;
    box.Place(inner, side, 0);
    box.ops.push_back(Line(Bracket(Scaled(size, 0.08), Scaled(size, 0.24), top, bottom)));
    const int right = side + inner.width;
    box.ops.push_back(Line(Bracket(right + Scaled(size, 0.25), right + Scaled(size, 0.09), top, bottom)));
    box.width = right + side;
    box.ascent = -top;
    box.descent = bottom;
    return box;
}

Box Lay(const Node& node, int size) {
    switch (node.kind) {
        case NodeKind::kSymbols:
            return Symbols(node, size);
        // A row's items go side by side with no gaps. Operator leaves bring their own spacing.
        case NodeKind::kRow: {
            Box row;
            for (const Node& item : node.items)
                Append(row, Lay(item, size));
            return row;
        }
        case NodeKind::kFraction:
            return Fraction(node, size);
        case NodeKind::kRoot:
            return Root(node, size);
        case NodeKind::kScript:
            return Script(node, size);
        case NodeKind::kSum:
            return SumBox(node, size);
        case NodeKind::kParens:
            return ParensBox(node, size);
    }
    // Returned only for a kind the switch does not list: an empty box.
    return {};
}

}  // namespace

// The root is laid out at full size. Then each point moves by the 24-twip margin, plus the ascent
// in y, so the top of the formula starts at y = margin.
Picture LayOut(const Node& root) {
    const Box box = Lay(root, kFullSize);
    const int margin = Scaled(kFullSize, 0.1);
    Picture picture;
    picture.width = box.width + 2 * margin;
    picture.height = box.ascent + box.descent + 2 * margin;
    for (DrawOp op : box.ops) {
        for (Point& p : op.line) {
            p.x += margin;
            p.y += margin + box.ascent;
        }
        picture.ops.push_back(std::move(op));
    }
    return picture;
}

}  // namespace equation
