// SPDX-License-Identifier: MIT
// fontgen: writes the faces the game embeds, subsets of Debian's font
// packages holding the characters of the game's sources. Its output is
// deterministic for the same font packages and HarfBuzz, and committed
// under assets/fonts/.
#include <cstdio>
#include <string>

#include "Faces.h"

int main(int argc, char** argv)
{
    const bool standIn = argc == 4 && std::string(argv[1]) == "--simsun-stand-in";
    if (argc != 3 && !standIn) {
        std::fprintf(stderr, "usage: fontgen SOURCE_TREE OUTPUT_FOLDER\n"
                             "       fontgen --simsun-stand-in SOURCE_TREE FONT_FILE   (for the tests under wine)\n");
        return 2;
    }
    const std::string error =
        standIn ? fontgen::writeSimSunStandIn(argv[2], argv[3]) : fontgen::writeFaces(argv[1], argv[2]);
    if (!error.empty()) {
        std::fprintf(stderr, "fontgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
