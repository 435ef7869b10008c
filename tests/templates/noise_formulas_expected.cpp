// Prints what the environmental-noise report's formula objects must show, in the order the report holds them: one
// line per formula, its description (UTF-8), a tab, and the formula as LibreOffice Math writes it.

#include <iostream>

#include "tools/templategen/families/environmental_noise_parts.h"

int main() {
    for (const equation::Formula& formula : templates::families::noise::FormulasInReportOrder()) {
        std::cout << formula.description << "\t" << equation::StarMathOf(formula) << "\n";
    }
    return std::cout ? 0 : 1;
}
