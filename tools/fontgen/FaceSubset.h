// SPDX-License-Identifier: MIT
// One embedded face: a subset of a system font, renamed and given the line
// metrics the game's layout needs.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "OpenTypeTables.h"

namespace fontgen {

// What every generated face is made from and named.
struct FaceSource {
    std::string file;                // the name it is written under
    std::filesystem::path source;    // the system's font file; empty where no package holds it
    std::string sourceName;          // its file name
    std::string packages;            // the Debian packages that may hold it
    std::string family;              // our own name for it
    bool bold;
    VerticalMetrics perMille;        // of the em
    std::string description;
    std::string chineseFamily = {};  // its name in Simplified Chinese, where it has one
};

// A subset of an outline face.
struct FaceRecipe : FaceSource {
    unsigned index;  // the face within a collection
};

// The names of the face of `recipe`: our family, its style and version and
// the description, with the notice and licence its source states.
FaceNames faceNames(const FaceSource& recipe, std::string copyright, std::string licence,
                    std::string licenceUrl = {});

// The font file, or an exception that says what went wrong.
std::string subsetFace(const FaceRecipe& recipe, const std::set<char32_t>& characters);

}  // namespace fontgen
