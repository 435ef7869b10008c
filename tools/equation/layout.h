#pragma once

// Rough typesetting of a formula into text runs and lines, in twips with the y axis pointing down,
// for the picture that readers show in place of the object.

#include "tools/equation/equation.h"

#include <string>
#include <vector>

namespace equation {

struct TextFont {
    std::string face;  // "Times New Roman" or "Symbol"
    int height = 0;    // em height in twips
    bool italic = false;
    bool operator==(const TextFont&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;
};

struct DrawOp {
    bool is_text = true;
    TextFont font;              // text only
    std::string bytes;          // text in the font's own single-byte code
    std::vector<int> advances;  // where each character's successor starts, so any substitute font keeps the layout
    std::vector<Point> line;    // a polyline, lines only; text uses line[0] as its baseline start
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<DrawOp> ops;
};

Picture LayOut(const Node& root);

}  // namespace equation
