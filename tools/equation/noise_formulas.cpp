// The formulas of the environmental-noise report (items 13 b and c): the level of a source at a
// measuring point from repeated measurements and the background, the equivalent level over the
// reference time from the working times, and the expanded uncertainty by the law of propagation.

#include "tools/equation/equation.h"

namespace equation {
namespace {

constexpr const char* kDot = "\xE2\x8B\x85";    // U+22C5 dot operator
constexpr const char* kMinus = "\xE2\x88\x92";  // U+2212 minus sign

// Every level in the report is written as an L with a subscript, for example L with the text t for
// the background level.
Node L(Node subscript) {
    return Sub(Var("L"), std::move(subscript));
}
Node U(Node subscript) {
    return Sub(Var("u"), std::move(subscript));
}
// Builds the energy term 10^(0,1⋅level). The factor is a literal number written with a decimal
// comma, so it is displayed and never computed.
Node Ten(Node level) {
    return Sup(Num("10"), Row({Num("0,1"), Op(kDot), std::move(level)}));
}
Node Squared(Node base) {
    return Sup(std::move(base), Num("2"));
}
// Gives 10 ⋅ log(argument), which turns a summed or averaged energy back into decibels. Log takes
// the whole argument as one node.
Node TenLog(Node argument) {
    return Row({Num("10"), Op(kDot), Log(std::move(argument))});
}

// L_Aj: one measurement j; L_Ak: their energetic mean; L_t: the background; L_Aek,i: the level of source
// state i without the background.
Node LAj() {
    return L(Row({Txt("A"), Var("j")}));
}
Node LAk() {
    return L(Txt("Ak"));
}
Node Lt() {
    return L(Txt("t"));
}
// The index is a parameter so the same subscript can show the fixed state i in a numerator and the
// running index j in a sum, as the sensitivity c_i needs.
Node LAek(const char* index) {
    return L(Row({Txt("Aek,"), Var(index)}));
}
Node UAek(const char* index) {
    return U(Row({Txt("Aek,"), Var(index)}));
}

}  // namespace

// Formulas appear in the order they are pushed. Each entry pairs its Polish caption with the root
// node of the formula.
std::vector<Formula> EnvironmentalNoiseFormulas() {
    std::vector<Formula> formulas;

    // The mean is taken over energies, not decibels. For example, readings of 60 and 70 give
    // 10⋅log((10^6 + 10^7)/2), about 67,4, not 65.
    formulas.push_back(
        {"Poziom dźwięku A źródła w danym stanie pracy wyznacza się jako średnią energetyczną "
         "z n pomiarów wykonanych w punkcie pomiarowym:",
         Row({LAk(), Op("="),
              TenLog(
                  Row({Frac(Num("1"), Var("n")), Sum(Row({Var("j"), Op("="), Num("1")}), Var("n"), Ten(LAj()))}))})});

    // Type A uncertainty of the mean: the square root of the summed squared deviations of each
    // L_Aj from L_Ak, divided by n(n−1).
    formulas.push_back(
        {"Niepewność standardowa typu A średniej energetycznej wynika z rozrzutu wyników "
         "pojedynczych pomiarów:",
         Row({U(Txt("Ak")), Op("="),
              Sqrt(Row({Frac(Num("1"), Row({Var("n"), Parens(Row({Var("n"), Op(kMinus), Num("1")}))})),
                        Sum(Row({Var("j"), Op("="), Num("1")}), Var("n"),
                            Squared(Parens(Row({LAj(), Op(kMinus), LAk()}))))}))})});

    formulas.push_back(
        {"Różnica między poziomem zmierzonym przy pracy źródła a poziomem tła akustycznego "
         "decyduje o uwzględnieniu poprawki na tło:",
         Row({Greek("\xCE\x94"), Var("L"), Op("="), LAk(), Op(kMinus), Lt()})});

    // Energetic subtraction of the background. With L_Ak = 60 and L_t = 50 this gives 10⋅log(10^6
    // − 10^5), about 59,5.
    formulas.push_back({"Poziom dźwięku A emitowany przez źródło, po odjęciu energetycznym tła akustycznego:",
                        Row({L(Txt("Aek")), Op("="), TenLog(Row({Ten(LAk()), Op(kMinus), Ten(Lt())}))})});

    // c_k is the ratio of the measured energy to the source energy. It is above 1 whenever a
    // background is present: 10^6 / 9⋅10^5, about 1,11, for the numbers above.
    formulas.push_back(
        {"Współczynnik wrażliwości poziomu emisji na poziom zmierzony przy pracy źródła:",
         Row({Sub(Var("c"), Txt("k")), Op("="), Frac(Ten(LAk()), Row({Ten(LAk()), Op(kMinus), Ten(Lt())}))})});

    // The background term carries (c_k − 1), the size of the level's derivative with respect to
    // L_t. A quiet background, with c_k near 1, therefore adds little to u_Aek.
    formulas.push_back(
        {"Niepewność standardowa poziomu emisji, złożona z niepewności poziomu zmierzonego "
         "i niepewności poziomu tła:",
         Row({U(Txt("Aek")), Op("="),
              Sqrt(Row({Squared(Parens(Row({Sub(Var("c"), Txt("k")), Op(kDot), U(Txt("Ak"))}))), Op("+"),
                        Squared(Parens(Row({Parens(Row({Sub(Var("c"), Txt("k")), Op(kMinus), Num("1")})), Op(kDot),
                                            U(Txt("t"))})))}))})});

    // Time-weighted energetic mean over the states i = 1 to m. Each term is weighted by its
    // working time t_i, and the sum is divided by the reference time T.
    formulas.push_back(
        {"Równoważny poziom dźwięku A w punkcie pomiarowym dla czasu odniesienia T "
         "(T = 8 h: osiem najmniej korzystnych kolejnych godzin pory dnia od 6:00 do 22:00; T = 1 h: "
         "najmniej korzystna godzina pory nocy od 22:00 do 6:00) wyznacza się z poziomów emisji "
         "LAek,i i czasów pracy ti poszczególnych stanów pracy źródeł w czasie T:",
         Row({L(Txt("AeqT")), Op("="),
              TenLog(
                  Row({Frac(Num("1"), Var("T")), Sum(Row({Var("i"), Op("="), Num("1")}), Var("m"),
                                                     Row({Sub(Var("t"), Var("i")), Op(kDot), Ten(LAek("i"))}))}))})});

    // The denominator repeats the summand of L_AeqT over all m states. It uses j as the running
    // index so it does not clash with the fixed i in the numerator.
    formulas.push_back({"Współczynnik wrażliwości poziomu równoważnego na poziom emisji i-tego stanu pracy:",
                        Row({Sub(Var("c"), Var("i")), Op("="),
                             Frac(Row({Sub(Var("t"), Var("i")), Op(kDot), Ten(LAek("i"))}),
                                  Sum(Row({Var("j"), Op("="), Num("1")}), Var("m"),
                                      Row({Sub(Var("t"), Var("j")), Op(kDot), Ten(LAek("j"))})))})});

    // The root covers the squares of c_i⋅u_Aek,i summed over the states, plus u_B squared. SubSup
    // puts the B below and the 2 above the same u.
    formulas.push_back(
        {"Złożona niepewność standardowa poziomu równoważnego, wyznaczona zgodnie z prawem "
         "propagacji niepewności, z uwzględnieniem niepewności typu B aparatury pomiarowej uB:",
         Row({Sub(Var("u"), Txt("c")), Op("="),
              Sqrt(Row({Sum(Row({Var("i"), Op("="), Num("1")}), Var("m"),
                            Squared(Parens(Row({Sub(Var("c"), Var("i")), Op(kDot), UAek("i")})))),
                        Op("+"), SubSup(Var("u"), Txt("B"), Num("2"))}))})});

    // The expansion is written twice on one line: first as k⋅u_c, then with k already replaced by
    // 2.
    formulas.push_back(
        {"Niepewność rozszerzona dla poziomu ufności około 95 %, przy współczynniku rozszerzenia "
         "k = 2:",
         Row({Sub(Var("U"), Num("95")), Op("="), Var("k"), Op(kDot), Sub(Var("u"), Txt("c")), Op("="), Num("2"),
              Op(kDot), Sub(Var("u"), Txt("c"))})});

    return formulas;
}

}  // namespace equation
