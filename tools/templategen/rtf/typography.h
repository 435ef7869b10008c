#pragma once

#include <string>
#include <string_view>
#include <vector>

// Units and symbols that print with an exponent or an index. Code page 1250 has no "²" or "³", so "mg/m3" or
// "LEX,8h" written on the line reads as a different unit or symbol; the writer raises or lowers those characters
// with \super and \sub instead. One table serves every family, so a heading written "Stężenie [mg/m3]" in the
// family's source comes out right without the family knowing.
namespace templates::rtf {

enum class Script { kLine, kSuper, kSub };

struct ScriptedPiece {
    std::string text;  // UTF-8
    Script script = Script::kLine;
};

// Each form as markup: "^{3}" is raised, "_{EX,8h}" lowered, the rest stays on the line. A form that ends in " ["
// matches only before a unit in brackets, for symbols that are also Polish words ("ta", "Te").
const std::vector<std::string_view>& SymbolForms();

// The markup as it reads on the line, without the marks: "L_{EX,8h}" gives "LEX,8h".
std::string PlainForm(std::string_view markup);

// The markup split into pieces with their position.
std::vector<ScriptedPiece> MarkupPieces(std::string_view markup);

// `utf8` split into pieces, every known symbol or unit that stands as a word of its own given its raised or lowered
// characters. Placeholder tokens ("<CW>", "<<<TabPodstawa>>>") are never looked into.
std::vector<ScriptedPiece> Typeset(std::string_view utf8);

}  // namespace templates::rtf
