// SPDX-License-Identifier: MIT
// A bitmap-only OpenType face: one strike in EBLC and EBDT tables, no
// outlines, with the tables FreeType and fontconfig read to name, map and
// measure it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "BitmapStrike.h"
#include "FaceSubset.h"
#include "OpenTypeTables.h"

namespace fontgen {

struct BitmapFaceLayout {
    int pixelSize;          // the size the strike is offered at
    VerticalMetrics lines;  // in pixels: the line the strike's glyphs sit in
    bool bold;
};

// The face's file. Glyph 0 is an empty .notdef; the others follow the
// strike's characters in code order.
std::string bitmapFace(const Strike& strike, const BitmapFaceLayout& layout, const FaceNames& names);

// The outline face `outlines` with these strikes added (EBLC and EBDT), for
// the characters both have: drawn from the bitmaps at those sizes, from the
// outlines at the others.
std::string withStrikes(const std::string& outlines, const std::vector<std::pair<Strike, BitmapFaceLayout>>& strikes);

// A bitmap face made from a strike of a bitmap font.
struct StrikeRecipe : FaceSource {
    int pixelSize;  // the size its strike is offered at
    bool linked;    // behind another face: its line metrics round down, not to the nearest pixel
    // The notice and licence its source states outside the font file.
    std::string copyright;
    std::string licence;
};

// The bitmap face of `recipe`: its source's strike, emboldened for a bold
// face, with the characters of `characters` that the source has, in the
// line of the recipe's metrics at its size. Throws where that goes wrong.
std::string strikeFace(const StrikeRecipe& recipe, const std::set<char32_t>& characters);

}  // namespace fontgen
