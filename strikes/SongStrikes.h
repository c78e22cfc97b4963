// SPDX-License-Identifier: MIT
// The bitmap strikes of the Song face, in one table for the generator that
// makes their files and the game that reads them: as a Chinese Windows draws
// SimSun from its hand-made bitmaps at small sizes, "宋体" by name at 12 px,
// 13 px bold for the score, and linked behind Arial and Verdana at 11 and
// 12 px (a strike of lower line metrics, so that mixed lines are no taller).
// Each strike is a family of its own, so that no font database can take it
// for an outline and draw it at another size.
#pragma once

#include <string>

namespace zembra::fonts {

inline constexpr const char* kSongFamily = "Zembra Song";

struct SongStrike {
    int pixelSize;
    bool bold;
    bool linked;         // stands behind a Latin face
    const char* source;  // the WenQuanYi Bitmap Song strike it is made from
};

inline constexpr SongStrike kSongStrikes[] = {
    {12, false, false, "wenquanyi_9pt.pcf"}, {13, true, false, "wenquanyi_10pt.pcf"},
    {11, false, true, "wenquanyi_9pt.pcf"},  {12, false, true, "wenquanyi_9pt.pcf"},
    {12, true, true, "wenquanyi_9pt.pcf"},
};

// "Zembra Song 12", "Zembra Song Link 11".
inline std::string songStrikeFamily(const SongStrike& s)
{
    return std::string(kSongFamily) + (s.linked ? " Link " : " ") + std::to_string(s.pixelSize);
}

// "zembra-song-13-bold.otb", "zembra-song-link-11.otb".
inline std::string songStrikeFile(const SongStrike& s)
{
    return std::string(s.linked ? "zembra-song-link-" : "zembra-song-") + std::to_string(s.pixelSize) +
           (s.bold ? "-bold.otb" : ".otb");
}

}  // namespace zembra::fonts
