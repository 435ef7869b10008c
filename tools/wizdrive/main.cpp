// wizdrive: drives the wizard from outside for the end-to-end tests. It runs under the same Wine
// prefix as the wizard and answers one command per line on stdin with one JSON line on stdout
// (see commands.h), so a test keeps a single driver process for its whole run.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/wizdrive/commands.h"

int wmain() {
    // Rectangles must come in the wizard's real pixels, also on a display with more than 96 DPI:
    // a DPI-unaware reader would be shown scaled-down coordinates.
    SetProcessDPIAware();
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);

    bool quit = false;
    for (std::string line; !quit && std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> words;
        std::stringstream parts(line);
        for (std::string word; std::getline(parts, word, '\t');)
            words.push_back(word);
        if (!line.empty() && line.back() == '\t')
            words.emplace_back();
        std::string answer = wizdrive::RunCommand(words, quit) + "\n";
        std::fwrite(answer.data(), 1, answer.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
