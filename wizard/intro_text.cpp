#include "wizard/intro_text.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace wizard {
namespace {

void AppendPieces(forms::StaticText& text, std::initializer_list<std::string_view> pieces) {
    std::string caption = text.Caption();
    for (std::string_view piece : pieces)
        caption += piece;
    text.SetCaption(caption);
}

}  // namespace

void WriteIntroText(forms::StaticText& text) {
    text.SetCaption("Instalator zainstaluje edytowalne w Word 97 szablony sprawozdania z badań.\rEfekt działania:\r");
    AppendPieces(
        text, {"Wszystkie dotychczasowe szablony zostaną zastąpione nowymi edytowalnymi w Word 97 szablonami.", "\r"});
    AppendPieces(text, {"Te szablony możesz łatwo przystosować do własnych potrzeb, czytaj w Instrukcji obsługi lub w "
                        "pomocy.",
                        "\r", "\r"});
    AppendPieces(text, {"Naciśnij przycisk \"Dalej >>\" jeśli chcesz kontynuować.", "\r"});
}

}  // namespace wizard
