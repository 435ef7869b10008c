#pragma once
// How the writing of the templates reports a failure.

#include <stdexcept>
#include <string>
#include <string_view>

namespace deploy {

// The run shows its one failure text whatever went wrong, so a failure carries no system error,
// neither its code nor its text: only what failed and on what, for whoever reads the exception in
// a debugger.
[[noreturn]] inline void Fail(std::string_view what, std::string_view where) {
    throw std::runtime_error(std::string(what) + " " + std::string(where));
}

}  // namespace deploy
