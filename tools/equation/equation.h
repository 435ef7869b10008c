#pragma once

// Formula objects for the report templates: a small formula tree for acoustic formulas and the
// RTF group that embeds one as an "Equation.3" OLE object (compound file with the equation in its
// native binary form, plus a Windows metafile picture of it for readers that only show pictures).

#include <string>
#include <vector>

namespace equation {

// How a run of characters is set; it picks both the equation editor's typeface and the picture's font.
enum class Style {
    kVariable,  // italic letters: L, t, n
    kText,      // upright letters, as in the subscripts Aeq or D
    kNumber,    // digits and the decimal comma
    kFunction,  // function names: log
    kGreek,     // Greek letters: Delta, sigma
    kOperator,  // = + - and the multiplication dot
};

enum class NodeKind {
    kSymbols,   // a run of characters in one style
    kRow,       // items side by side
    kFraction,  // items[0] over items[1]
    kRoot,      // square root of items[0]
    kScript,    // items[0] with subscript items[1] and superscript items[2] (an empty row when absent)
    kSum,       // sum sign with lower limit items[0] and upper limit items[1], then the summand items[2]
    kParens,    // items[0] in round brackets that grow with it
};

struct Node {
    NodeKind kind = NodeKind::kRow;
    Style style = Style::kVariable;
    std::string text;  // UTF-8, kSymbols only
    std::vector<Node> items;

    bool Empty() const { return kind == NodeKind::kRow && items.empty(); }
};

// Builders, so that a formula reads almost like its printed form.
Node Var(std::string text);
Node Txt(std::string text);
Node Num(std::string text);
Node Greek(std::string text);
Node Op(std::string text);
Node Row(std::vector<Node> items);
Node Frac(Node numerator, Node denominator);
Node Sqrt(Node radicand);
Node Sub(Node base, Node subscript);
Node Sup(Node base, Node superscript);
Node SubSup(Node base, Node subscript, Node superscript);
Node Sum(Node lower, Node upper, Node summand);
Node Parens(Node content);
Node Log(Node argument);  // decimal logarithm: "log" followed by its argument in brackets

struct Formula {
    std::string description;  // UTF-8 Polish sentence that the report puts before the formula
    Node root;                // a row
};

// The ten formulas of the environmental-noise report: how the level at a measuring point and its
// expanded uncertainty follow from the measured levels, the background and the working times.
std::vector<Formula> EnvironmentalNoiseFormulas();

// The complete RTF group {\object\objemb ... {\result{\pict\wmetafile8 ...}}} for one formula:
// 7-bit ASCII, lines ended with CR LF, the same bytes on every run.
std::string RtfObject(const Formula& formula);

// The formula as LibreOffice Math writes it, to say what a converted document should show.
std::string StarMathOf(const Formula& formula);

// The parts of the object, exposed for checking.
std::string EquationNative(const Node& root);  // 28-byte header followed by the binary equation
std::string CompoundFile(const Node& root);    // the storage that the object data carries
std::string Metafile(const Node& root);        // Windows metafile (no placeable header)
std::string OleObjectData(const Node& root);   // the bytes that \objdata holds in hexadecimal

}  // namespace equation
