// SPDX-License-Identifier: MIT
#include "OpenTypeTables.h"

#include <hb.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Characters.h"

namespace fontgen {

namespace {

// Writes v big-endian over two bytes that already exist at at; a table shorter than that throws
// instead of growing.
void put16(std::string& b, std::size_t at, int v)
{
    if (at + 2 > b.size())
        throw std::runtime_error("table too short");
    b[at] = static_cast<char>(v >> 8 & 0xFF);
    b[at + 1] = static_cast<char>(v & 0xFF);
}

// Reads two bytes big-endian as an unsigned value from 0 to 65535; callers sign-extend where the
// field is signed.
int get16(const std::string& b, std::size_t at)
{
    if (at + 2 > b.size())
        throw std::runtime_error("table too short");
    return static_cast<unsigned char>(b[at]) << 8 | static_cast<unsigned char>(b[at + 1]);
}

void append16(std::string& b, int v)
{
    appendBigEndian(b, static_cast<std::uint32_t>(v), 2);
}

// Name records hold text as UTF-16BE. For U+1F600, the subtraction leaves 0xF600, which gives the
// surrogate pair D83D DE00.
std::string utf16be(const std::string& utf8)
{
    std::string out;
    for (char32_t c : decodeUtf8(utf8)) {
        if (c >= 0x10000) {
            c -= 0x10000;
            append16(out, static_cast<int>(0xD800 + (c >> 10)));
            append16(out, static_cast<int>(0xDC00 + (c & 0x3FF)));
        } else {
            append16(out, static_cast<int>(c));
        }
    }
    return out;
}

}  // namespace

// Writes the most significant byte first: 0x1234 in 2 bytes appends 0x12, then 0x34. Bits above
// the byte count are dropped.
void appendBigEndian(std::string& to, std::uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        to.push_back(static_cast<char>(value >> shift & 0xFF));
}

std::string nameTable(const FaceNames& n)
{
    // Spaces are removed, so "Zembra Sans" and "Bold" give "ZembraSans-Bold".
    std::string postscript = n.family + "-" + n.style;
    std::erase(postscript, ' ');
    struct Record {
        int language, id;
        std::string text;
    };
    constexpr int kEnglish = 0x409, kChinese = 0x804;
    std::vector<Record> records = {
        {kEnglish, 0, n.copyright},
        {kEnglish, 1, n.family},
        {kEnglish, 2, n.style},
        {kEnglish, 3, n.family + " " + n.style + "; " + n.version},
        {kEnglish, 4, n.style == "Regular" ? n.family : n.family + " " + n.style},
        {kEnglish, 5, n.version},
        {kEnglish, 6, postscript},
        {kEnglish, 10, n.description},
        {kEnglish, 13, n.licence},
        {kEnglish, 14, n.licenceUrl},
    };
    // Sorted by language after English, as the table's records must be.
    if (!n.chineseFamily.empty()) {
        records.push_back({kChinese, 1, n.chineseFamily});
        records.push_back({kChinese, 2, n.style});
        records.push_back({kChinese, 4, n.style == "Regular" ? n.chineseFamily : n.chineseFamily + " " + n.style});
    }
    std::string strings, table;
    int count = 0;
    // Empty texts, such as a missing licence URL, are counted out before the header is written, so
    // its count and storage offset match the records that follow.
    for (const Record& r : records)
        count += r.text.empty() ? 0 : 1;
    append16(table, 0);
    append16(table, count);
    // The strings start after the 6-byte header and the 12-byte records, so 10 records put them at
    // 126.
    append16(table, 6 + 12 * count);
    for (const Record& r : records) {
        if (r.text.empty())
            continue;
        const std::string encoded = utf16be(r.text);
        append16(table, 3);  // Windows
        append16(table, 1);  // Unicode BMP
        append16(table, r.language);
        append16(table, r.id);
        append16(table, static_cast<int>(encoded.size()));
        // The offset is taken from the start of the strings, which follow the records in the order
        // written.
        append16(table, static_cast<int>(strings.size()));
        strings += encoded;
    }
    return table + strings;
}

void setVerticalMetrics(std::string& hhea, std::string& os2, const VerticalMetrics& m)
{
    // hhea and the OS/2 typo fields hold the descent as a negative number, so a descent of 330 is
    // written as 0xFEB6. The Windows descent at offset 76 stays positive.
    put16(hhea, 4, m.ascent);
    put16(hhea, 6, -m.descent & 0xFFFF);
    put16(hhea, 8, m.lineGap);
    put16(os2, 68, m.ascent);
    put16(os2, 70, -m.descent & 0xFFFF);
    put16(os2, 72, m.lineGap);
    put16(os2, 74, m.ascent);
    put16(os2, 76, m.descent);
    // Bit 7 of fsSelection tells renderers to use the typo metrics instead of the Windows ones.
    put16(os2, 62, get16(os2, 62) | 0x80);  // USE_TYPO_METRICS
}

VerticalMetrics verticalMetrics(const std::string& hhea)
{
    const auto s16 = [&](std::size_t at) { return static_cast<int16_t>(get16(hhea, at)); };
    // Reads hhea back as setVerticalMetrics wrote it: each field is sign-extended and the descent
    // is made positive again.
    return {s16(4), -s16(6), s16(8)};
}

void setBold(std::string& head, std::string& os2, bool bold)
{
    // OS/2 fsSelection: BOLD (bit 5) or REGULAR (bit 6); head macStyle bit 0.
    int sel = get16(os2, 62) & ~0x61;
    // The mask 0x61 also clears ITALIC (bit 0), so afterwards exactly one of BOLD and REGULAR is
    // set.
    put16(os2, 62, sel | (bold ? 0x20 : 0x40));
    put16(os2, 4, bold ? 700 : 400);  // usWeightClass
    put16(head, 44, (get16(head, 44) & ~1) | (bold ? 1 : 0));
}

std::string fontFile(const std::map<std::uint32_t, std::string>& tables)
{
    const std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)> builder(hb_face_builder_create(), hb_face_destroy);
    for (const auto& [tag, data] : tables) {
        // DUPLICATE copies each table, so the builder does not depend on the map's strings; the
        // builder keeps its own reference, so ours is released at once.
        hb_blob_t* blob = hb_blob_create(data.data(), static_cast<unsigned>(data.size()), HB_MEMORY_MODE_DUPLICATE,
                                         nullptr, nullptr);
        hb_face_builder_add_table(builder.get(), tag, blob);
        hb_blob_destroy(blob);
    }
    // The builder assembles the whole file when its blob is requested, and the bytes are copied
    // out before that blob is released.
    hb_blob_t* file = hb_face_reference_blob(builder.get());
    unsigned length = 0;
    const char* data = hb_blob_get_data(file, &length);
    std::string bytes(data, length);
    hb_blob_destroy(file);
    return bytes;
}

std::map<std::uint32_t, std::string> tablesOf(const std::string& fontFile)
{
    // READONLY points the blob into fontFile's buffer without copying, so each table is copied
    // into a string before the face and blob are destroyed.
    hb_blob_t* blob = hb_blob_create(fontFile.data(), static_cast<unsigned>(fontFile.size()), HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // Called with no buffer, this first call returns the table count, which sizes tags; only the
    // first face of a collection is read.
    std::vector<hb_tag_t> tags(hb_face_get_table_tags(face, 0, nullptr, nullptr));
    unsigned count = static_cast<unsigned>(tags.size());
    hb_face_get_table_tags(face, 0, &count, tags.data());
    std::map<std::uint32_t, std::string> tables;
    for (hb_tag_t tag : tags) {
        hb_blob_t* table = hb_face_reference_table(face, tag);
        unsigned length = 0;
        const char* data = hb_blob_get_data(table, &length);
        tables[tag] = std::string(data, length);
        hb_blob_destroy(table);
    }
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return tables;
}

}  // namespace fontgen
