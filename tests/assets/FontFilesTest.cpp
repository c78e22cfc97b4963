// SPDX-License-Identifier: MIT
// The committed faces are exactly what fontgen makes from the game's sources
// and Debian's font packages: named as our own, with the line metrics the
// layout needs, and with the Simplified Chinese glyph shapes of their source.
#include <gtest/gtest.h>

#include <hb-ot.h>
#include <hb.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BitmapStrike.h"
#include "Faces.h"

namespace fs = std::filesystem;

namespace {

// Resolved against the source tree, so every test here reads the faces as committed and never a
// build's copies.
const fs::path kFonts = ZEMBRA_SOURCE_DIR "/assets/fonts";

// Reads the whole file as bytes; a file that cannot be opened gives an empty string rather than an
// error.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A face of a font file, held with its blob.
struct OpenFace {
    // The initialisers run in the order the members are declared (blob, face, font), which this
    // list needs because each object is made from the one before it; index picks a face inside a
    // collection, as the Song test does with 0 and 2.
    explicit OpenFace(const fs::path& file, unsigned index = 0)
        : blob(hb_blob_create_from_file(file.string().c_str())), face(hb_face_create(blob, index)),
          font(hb_font_create(face))
    {
    }
    // Releases the three objects in the reverse order of their creation.
    ~OpenFace()
    {
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    // The buffer starts zeroed, so an absent English record reads as an empty string; a longer
    // name is cut to the 256 bytes of the buffer.
    std::string name(hb_ot_name_id_t id) const
    {
        char text[256] = {};
        unsigned size = sizeof text;
        hb_ot_name_get_utf8(face, id, hb_language_from_string("en", -1), &size, text);
        return text;
    }
    // The outline's extents of a character's glyph, in font units; all
    // zero where the face has no glyph for it.
    hb_glyph_extents_t extents(char32_t c) const
    {
        hb_codepoint_t glyph = 0;
        hb_glyph_extents_t e{};
        // The extents call's return is not checked; only the nominal-glyph lookup decides whether
        // extents are asked for at all.
        if (hb_font_get_nominal_glyph(font, c, &glyph))
            hb_font_get_glyph_extents(font, glyph, &e);
        return e;
    }
    hb_blob_t* blob;
    hb_face_t* face;
    hb_font_t* font;
};

// HarfBuzz's extents struct has no equality of its own; this one compares all four fields and
// serves the Song test's checks.
bool operator==(const hb_glyph_extents_t& a, const hb_glyph_extents_t& b)
{
    return a.x_bearing == b.x_bearing && a.y_bearing == b.y_bearing && a.width == b.width && a.height == b.height;
}

// The line of SOURCES.txt, or of what this machine would write there, that
// names the source of `face`.
std::string sourceLine(const std::string& note, const std::string& face)
{
    // The match needs the newline before the face's name, so a face on the note's first line is
    // never found. For "a\nzembra-song.otf: x\nb" it returns "zembra-song.otf: x"; a last line
    // with no newline runs to the end of the note, and a face not listed gives an empty string.
    const std::size_t at = note.find("\n" + face + ": ");
    return at == std::string::npos ? std::string() : note.substr(at + 1, note.find('\n', at + 1) - at - 1);
}

// Every face fontgen makes, outlines and strikes.
std::vector<const fontgen::FaceSource*> allFaces()
{
    // Outline faces come first, then strikes, all seen through their shared FaceSource fields so
    // the first two tests treat both kinds alike.
    std::vector<const fontgen::FaceSource*> all;
    for (const fontgen::FaceRecipe& face : fontgen::faces())
        all.push_back(&face);
    for (const fontgen::StrikeRecipe& face : fontgen::strikes())
        all.push_back(&face);
    return all;
}

// A byte-for-byte comparison only holds for the same inputs, so the test first requires every
// source to be present, then skips unless this machine's sources note equals the committed
// SOURCES.txt, and only then regenerates the faces and compares each file.
TEST(FontFiles, AreExactlyWhatFontgenMakes)
{
    for (const fontgen::FaceSource* face : allFaces())
        ASSERT_FALSE(face->source.empty()) << face->sourceName << " is missing here: install " << face->packages;
    const std::string made = readFile(kFonts / "SOURCES.txt"), here = fontgen::sourcesNote();
    if (made != here)
        GTEST_SKIP() << "This machine's font packages or HarfBuzz are not the ones the faces were made from.\n"
                     << "Made from:\n" << made << "Here:\n" << here;
    // A random directory name keeps concurrent runs apart. writeFaces's empty return is taken as
    // success; if that assertion fails the directory is left behind, while differing files
    // (EXPECT) still reach the removal.
    const fs::path out = fs::temp_directory_path() / ("zembra-fonts-" + std::to_string(std::random_device{}()));
    ASSERT_EQ(fontgen::writeFaces(ZEMBRA_SOURCE_DIR, out), "");
    for (const fontgen::FaceSource* face : allFaces())
        EXPECT_TRUE(readFile(out / face->file) == readFile(kFonts / face->file))
            << face->file << " differs from what fontgen makes: run ./build/tools/fontgen/fontgen . assets/fonts";
    fs::remove_all(out);
}

TEST(FontFiles, CarryOurNamesAndTheLayoutsLineMetrics)
{
    for (const fontgen::FaceSource* recipe : allFaces()) {
        SCOPED_TRACE(recipe->file);
        const OpenFace face(kFonts / recipe->file);
        EXPECT_EQ(face.name(HB_OT_NAME_ID_FONT_FAMILY), recipe->family);
        // A face's subfamily follows only its recipe's bold flag.
        EXPECT_EQ(face.name(HB_OT_NAME_ID_FONT_SUBFAMILY), recipe->bold ? "Bold" : "Regular");
        // A modified font may not carry its source's reserved names.
        for (hb_ot_name_id_t id : {HB_OT_NAME_ID_FONT_FAMILY, HB_OT_NAME_ID_FULL_NAME, HB_OT_NAME_ID_UNIQUE_ID,
                                   HB_OT_NAME_ID_POSTSCRIPT_NAME})
            for (const char* reserved : {"Liberation", "Noto", "Source", "DejaVu", "Vera", "Bitstream"})
                EXPECT_EQ(face.name(id).find(reserved), std::string::npos) << reserved;
        EXPECT_NE(face.name(HB_OT_NAME_ID_COPYRIGHT), "") << "the source's notice is kept";
    }
    // Only outline recipes carry line metrics read from the font's tables; strikes are checked
    // against their pixel lines in the next test.
    for (const fontgen::FaceRecipe& recipe : fontgen::faces()) {
        SCOPED_TRACE(recipe.file);
        const OpenFace face(kFonts / recipe.file);
        hb_font_extents_t lines{};
        // HarfBuzz gives the descender as a negative value, hence the negation below. An ascender
        // of 1802 on a 2048-unit em is 879.9 per mille, within 1 of a recipe's 880.
        ASSERT_TRUE(hb_ot_metrics_get_position(face.font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &lines.ascender));
        hb_ot_metrics_get_position(face.font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &lines.descender);
        const double em = hb_face_get_upem(face.face);
        EXPECT_NEAR(lines.ascender / em * 1000, recipe.perMille.ascent, 1);
        EXPECT_NEAR(-lines.descender / em * 1000, recipe.perMille.descent, 1);
    }
}

TEST(FontFiles, StrikesAreTheirSourcesBitmapsInTheLayoutsLines)
{
    // Ideographs, full-width punctuation, Latin letters, a digit and a space: eight characters,
    // each of which the made strike must hold (the size check below).
    const std::set<char32_t> sample = {U'级', U'一', U'？', U'，', U'A', U'g', U'0', U' '};
    for (const fontgen::StrikeRecipe& recipe : fontgen::strikes()) {
        SCOPED_TRACE(recipe.file);
        ASSERT_FALSE(recipe.source.empty()) << recipe.sourceName << " is missing here: install " << recipe.packages;
        const fontgen::Strike made = fontgen::readStrike(kFonts / recipe.file, sample),
                              source = fontgen::readStrike(recipe.source, sample);
        EXPECT_EQ(made.pixelSize, recipe.pixelSize);
        ASSERT_EQ(made.glyphs.size(), sample.size());
        // at() throws for a source character the made strike lacks, which fails the test as well.
        for (const auto& [c, glyph] : source.glyphs)
            EXPECT_TRUE(made.glyphs.at(c) == (recipe.bold ? fontgen::emboldened(glyph) : glyph))
                << static_cast<unsigned>(c);
        // Its own line is the outline's, rounded; a linked one lies inside it.
        const double ascent = recipe.perMille.ascent * recipe.pixelSize / 1000.0,
                     descent = recipe.perMille.descent * recipe.pixelSize / 1000.0;
        // With 880 per mille at 12 px the outline's ascent is 10.56: a strike of its own must lie
        // in 10.06–11.06, a linked one in 9.56–10.56, so a linked line never rises above the
        // outline's.
        EXPECT_NEAR(made.ascent, recipe.linked ? ascent - 0.5 : ascent, 0.5);
        EXPECT_NEAR(made.descent, recipe.linked ? descent - 0.5 : descent, 0.5);
    }
}

// Rows are packed from the high bit. Each inked pixel also inks its right neighbour: 10100000
// becomes 11110000, 01000000 becomes 01100000, and an empty row stays empty. Width and advance
// each grow by one.
TEST(FontFiles, BoldBitmapsInkTheRightNeighbourAndGrowByOnePixel)
{
    struct Case {
        std::uint8_t row, bold;
        int width;
    };
    for (const Case& c : {Case{0b10100000, 0b11110000, 3}, Case{0b01000000, 0b01100000, 3},
                          Case{0b00000001, 0b00000001, 8}, Case{0, 0, 2}}) {
        const fontgen::BitmapGlyph glyph{c.width, 1, 0, 5, c.width + 1, {c.row}};
        const fontgen::BitmapGlyph bold = fontgen::emboldened(glyph);
        EXPECT_EQ(bold.width, c.width + 1);
        EXPECT_EQ(bold.advance, c.width + 2);
        ASSERT_FALSE(bold.rows.empty());
        EXPECT_EQ(bold.rows[0], c.bold) << int(c.row);
        // The last pixel of an 8-wide row has its right neighbour in a ninth column, so each row
        // spills into a second byte.
        if (c.width == 8) {
            EXPECT_EQ(bold.rows, (std::vector<std::uint8_t>{0b00000001, 0b10000000}));
        }
    }
}

TEST(FontFiles, SongGlyphsAreTheSimplifiedChineseShapes)
{
    // The Noto collection holds the same characters in Japanese (face 0)
    // and Simplified Chinese (face 2) shapes; punctuation differs most. Other
    // releases of it redraw some glyphs a little.
    const fontgen::FaceRecipe& recipe = fontgen::faces().front();
    ASSERT_FALSE(recipe.source.empty()) << recipe.sourceName << " is missing here: install " << recipe.packages;
    const std::string made = sourceLine(readFile(kFonts / "SOURCES.txt"), recipe.file),
                      here = sourceLine(fontgen::sourcesNote(), recipe.file);
    if (made != here)
        GTEST_SKIP() << "The Song face was made from another " << recipe.sourceName << ":\n" << made
                     << "\nHere:\n" << here;
    const fs::path collection = recipe.source;
    const OpenFace song(kFonts / "zembra-song.otf"), japanese(collection, 0), chinese(collection, 2);
    int unlikeJapanese = 0;
    for (char32_t c : {U'，', U'？', U'：', U'宋', U'级', U'键'}) {
        EXPECT_TRUE(song.extents(c) == chinese.extents(c)) << static_cast<unsigned>(c);
        // A non-zero height rules out the case where both faces lack the glyph and their all-zero
        // extents compare equal.
        EXPECT_NE(song.extents(c).height, 0) << static_cast<unsigned>(c);
        unlikeJapanese += song.extents(c) == japanese.extents(c) ? 0 : 1;
    }
    // At least two of the six characters must differ from the Japanese shapes; the rest may share
    // them.
    EXPECT_GE(unlikeJapanese, 2);
}

}  // namespace
