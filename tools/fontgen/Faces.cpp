// SPDX-License-Identifier: MIT
#include "Faces.h"

#include <hb.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "BitmapFace.h"
#include "Characters.h"
#include "SongStrikes.h"

namespace fontgen {

namespace {

// The packages that hold each source, by Debian release: Debian 13 moved
// Liberation 2 from fonts-liberation2 (now empty) to fonts-liberation.
const char* const kNoto = "fonts-noto-cjk";
const char* const kLiberation = "fonts-liberation2 fonts-liberation";
const char* const kDejaVu = "fonts-dejavu-core";
const char* const kBitmapSong = "xfonts-wqy";
// The Simplified Chinese face of the Noto CJK collections.
constexpr unsigned kSimplifiedChinese = 2;

// Line metrics, per mille of the em. The windows are laid out in pixels for
// the classic desktop's faces: a one-line label is 14, 15 and 16 px tall at
// 11, 12 and 13 px, Help's lines are 14 px apart at 11 px, and every glyph
// lies inside its line (Arial's ascent, a deeper descent than Arial's, and
// a small gap). The Song face takes the same metrics as the sans face it
// stands behind, so that a line mixing both is no taller and its Chinese
// glyphs are not cut off. The Verdana stand-in keeps its own.
constexpr VerticalMetrics kSansLines{905, 330, 38};
constexpr VerticalMetrics kWideLines{928, 236, 0};
// The system's SimSun: its whole line is the em (220 and 36 of 256 units).
constexpr VerticalMetrics kSimSunLines{859, 141, 0};

// Where one of `packages` installed a file of this name, as dpkg lists it.
std::filesystem::path installedFile(const std::string& packages, const std::string& name)
{
    std::istringstream each(packages);
    for (std::string package; each >> package;) {
        std::ifstream list("/var/lib/dpkg/info/" + package + ".list");
        for (std::string line; std::getline(list, line);)
            if (line.size() > name.size() && line.compare(line.size() - name.size() - 1, std::string::npos, "/" + name) == 0
                && std::filesystem::is_regular_file(line))
                return line;
    }
    return {};
}

FaceRecipe recipe(std::string file, const char* packages, std::string source, unsigned index, std::string family,
                  bool bold, VerticalMetrics lines, std::string description)
{
    FaceRecipe r;
    static_cast<FaceSource&>(r) = {std::move(file), installedFile(packages, source), source, packages,
                                   std::move(family), bold, lines, std::move(description)};
    r.index = index;
    return r;
}

// A bitmap face of the Song face's strike, made from a WenQuanYi Bitmap Song
// strike. Its own strikes take the Song face's line metrics, so that its
// lines and labels keep their heights; a linked one stands behind a Latin
// face, and its line lies inside that face's, so that a line mixing both is
// no taller.
StrikeRecipe strike(const zembra::fonts::SongStrike& s)
{
    StrikeRecipe r;
    static_cast<FaceSource&>(r) = {zembra::fonts::songStrikeFile(s), installedFile(kBitmapSong, s.source), s.source,
                                   kBitmapSong, zembra::fonts::songStrikeFamily(s), s.bold, kSansLines,
                                   "Bitmap glyphs from WenQuanYi Bitmap Song, a subset made for Zembra" +
                                       std::string(s.bold ? ", emboldened." : ".")};
    r.pixelSize = s.pixelSize;
    r.linked = s.linked;
    r.copyright = "Copyright (C) 2004-2007, WenQuanYi's Board of Trustees and Qianqian Fang.";
    r.licence = "GNU General Public License version 2, with the font embedding exception.";
    return r;
}

}  // namespace

const std::vector<FaceRecipe>& faces()
{
    static const std::vector<FaceRecipe> list = {
        recipe("zembra-song.otf", kNoto, "NotoSerifCJK-Regular.ttc", kSimplifiedChinese, zembra::fonts::kSongFamily,
               false, kSansLines, "A subset of Noto Serif CJK SC made for Zembra."),
        recipe("zembra-song-bold.otf", kNoto, "NotoSerifCJK-Bold.ttc", kSimplifiedChinese, zembra::fonts::kSongFamily,
               true, kSansLines, "A subset of Noto Serif CJK SC Bold made for Zembra."),
        recipe("zembra-sans.ttf", kLiberation, "LiberationSans-Regular.ttf", 0, "Zembra Sans", false, kSansLines,
               "A subset of Liberation Sans made for Zembra."),
        recipe("zembra-sans-bold.ttf", kLiberation, "LiberationSans-Bold.ttf", 0, "Zembra Sans", true, kSansLines,
               "A subset of Liberation Sans Bold made for Zembra."),
        recipe("zembra-wide.ttf", kDejaVu, "DejaVuSans.ttf", 0, "Zembra Wide", false, kWideLines,
               "A subset of DejaVu Sans made for Zembra."),
    };
    return list;
}

const std::vector<StrikeRecipe>& strikes()
{
    static const std::vector<StrikeRecipe> list = [] {
        std::vector<StrikeRecipe> all;
        for (const zembra::fonts::SongStrike& s : zembra::fonts::kSongStrikes)
            all.push_back(strike(s));
        return all;
    }();
    return list;
}

namespace {

// One line of SOURCES.txt.
void noteSource(std::ostream& note, const FaceSource& recipe, unsigned index)
{
    std::ifstream in(recipe.source, std::ios::binary);
    std::uint64_t hash = 0xcbf29ce484222325ULL, size = 0;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it, ++size)
        hash = (hash ^ static_cast<unsigned char>(*it)) * 0x100000001b3ULL;
    // The file by name: where a Debian keeps it does not change its bytes.
    note << recipe.file << ": " << recipe.sourceName << " face " << index << ", ";
    if (recipe.source.empty())
        note << "not installed (" << recipe.packages << ")\n";
    else
        note << size << " bytes, FNV-1a " << std::hex << hash << std::dec << "\n";
}

// The characters the game's sources (ui/ and engine/) draw.
std::set<char32_t> gameCharacters(const std::filesystem::path& sourceRoot)
{
    return charactersOf({sourceRoot / "ui", sourceRoot / "engine"});
}

void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

std::string sourcesNote()
{
    std::ostringstream note;
    note << "Made by tools/fontgen with HarfBuzz " << hb_version_string() << " from:\n";
    for (const FaceRecipe& recipe : faces())
        noteSource(note, recipe, recipe.index);
    for (const StrikeRecipe& recipe : strikes())
        noteSource(note, recipe, 0);
    return note.str();
}

std::string writeFaces(const std::filesystem::path& sourceRoot, const std::filesystem::path& dir)
{
    try {
        const std::set<char32_t> characters = gameCharacters(sourceRoot);
        std::filesystem::create_directories(dir);
        for (const FaceRecipe& recipe : faces())
            writeFile(dir / recipe.file, subsetFace(recipe, characters));
        for (const StrikeRecipe& recipe : strikes())
            writeFile(dir / recipe.file, strikeFace(recipe, characters));
        std::ofstream(dir / "SOURCES.txt", std::ios::binary) << sourcesNote();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

std::string writeSimSunStandIn(const std::filesystem::path& sourceRoot, const std::filesystem::path& file)
{
    try {
        const std::set<char32_t> characters = gameCharacters(sourceRoot);
        FaceRecipe outlines = recipe(file.filename().string(), kNoto, "NotoSerifCJK-Regular.ttc", kSimplifiedChinese,
                                     "SimSun", false, kSimSunLines,
                                     "A stand-in for the system's SimSun, for tests only: Noto Serif CJK SC with "
                                     "WenQuanYi Bitmap Song's 12 and 13 px bitmaps.");
        outlines.chineseFamily = "宋体";
        // The bitmaps of the sizes the windows draw "宋体" at (the strikes
        // that stand behind no other face), each in the line of the font's
        // own metrics at its size. SimSun has no bold: the system emboldens.
        std::vector<std::pair<Strike, BitmapFaceLayout>> strikes;
        for (const zembra::fonts::SongStrike& s : zembra::fonts::kSongStrikes) {
            if (s.linked)
                continue;
            const std::filesystem::path pcf = installedFile(kBitmapSong, s.source);
            if (pcf.empty())
                throw std::runtime_error(std::string(s.source) + " is not installed (Debian: " + kBitmapSong + ")");
            const auto pixels = [&s](int perMille) {
                return static_cast<int>(std::lround(perMille * s.pixelSize / 1000.0));
            };
            strikes.emplace_back(readStrike(pcf, characters),
                                 BitmapFaceLayout{s.pixelSize,
                                                  {pixels(kSimSunLines.ascent), pixels(kSimSunLines.descent), 0}, false});
        }
        writeFile(file, withStrikes(subsetFace(outlines, characters), strikes));
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace fontgen
