// SPDX-License-Identifier: MIT
#include "Raster.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "ByteWriter.h"
#include "Deflate.h"

namespace assetgen {

// Splits 0xRRGGBB into its channels; 0x804020 gives {128, 64, 32}.
Rgb hexColour(std::uint32_t rgb)
{
    return {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
            static_cast<int>(rgb & 0xFF)};
}

// Every pixel starts opaque in the fill colour.
Raster::Raster(int width, int height, Rgb fill)
    : w_(width), h_(height), px_(static_cast<std::size_t>(width) * height, fill),
      alpha_(static_cast<std::size_t>(width) * height, true)
{
}

void Raster::set(int x, int y, Rgb c)
{
    // Writes outside the raster are dropped, so shapes may be drawn across its edges.
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    px_[index(x, y)] = c;
    alpha_[index(x, y)] = true;
}

void Raster::clear(int x, int y)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    // A cleared pixel is set to black as well as transparent; the BMP and DIB encoders, which
    // write colour without checking opacity, then write zeros for it.
    px_[index(x, y)] = {};
    alpha_[index(x, y)] = false;
}

// Both corners are included; when x1 < x0 or y1 < y0, nothing is drawn.
void Raster::fillRect(int x0, int y0, int x1, int y1, Rgb c)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            set(x, y, c);
}

void Raster::blitScaled(const Raster& src, int x, int y, int w, int h)
{
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            // Nearest-pixel sampling uses integer division: scaling 16 pixels to 32, dx = 5 gives
            // sx = 2. Transparent source pixels leave the destination as it was.
            const int sx = dx * src.width() / w;
            const int sy = dy * src.height() / h;
            if (src.opaque(sx, sy))
                set(x + dx, y + dy, src.at(sx, sy));
        }
    }
}

namespace {

// Both resolutions of the 8- and 24-bit DIBs; the icon and cursor headers write 0 instead.
constexpr int kPixelsPerMetre = 2834;

int rowStride(int width, int bits)
{
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits is 120 bits, which rounds up to 4
    // words, or 16 bytes.
    return ((width * bits + 31) / 32) * 4;
}

// The 40-byte info header: size, width, height, one plane, bits per pixel, compression, image
// size, two resolutions, colours used, and 0 important colours.
void infoHeader(ByteWriter& out, int width, int height, int bits, std::uint32_t imageSize,
                std::uint32_t coloursUsed, int resolution)
{
    out.u32(40);
    out.i32(width);
    out.i32(height);
    out.u16(1);
    out.u16(bits);
    out.u32(0);  // uncompressed
    out.u32(imageSize);
    out.i32(resolution);
    out.i32(resolution);
    out.u32(coloursUsed);
    out.u32(0);
}

// CRC-32 with the reflected polynomial over bytes [from, to); the table is built once, on the
// first call.
std::uint32_t crc32(const Bytes& data, std::size_t from, std::size_t to)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < to; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void bigEndian32(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The CRC covers the type and the body but not the length, which is why start is taken after the
// length is written.
void pngChunk(Bytes& png, const char* type, const Bytes& body)
{
    bigEndian32(png, static_cast<std::uint32_t>(body.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    bigEndian32(png, crc32(png, start, png.size()));
}

// Finds the palette entry at the smallest squared RGB distance; on a tie the lower index is kept,
// because only a strictly smaller distance replaces it.
int nearestVga(Rgb c)
{
    const auto& palette = vgaPalette();
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = c.r - palette[i].r, dg = c.g - palette[i].g, db = c.b - palette[i].b;
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The AND mask of icons and cursors: 1 marks a transparent pixel.
void writeMask(ByteWriter& out, const Raster& image)
{
    // Mask rows run bottom-up like the colour rows, one bit per pixel, with the most significant
    // bit leftmost, padded to 4 bytes.
    const int stride = rowStride(image.width(), 1);
    for (int y = image.height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < image.width(); ++x)
            if (!image.opaque(x, y))
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.append(row);
    }
}

}  // namespace

const std::vector<Rgb>& vgaPalette()
{
    static const std::vector<Rgb> palette = {
        {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
    return palette;
}

Bytes encodeDib(const Raster& image, int bits)
{
    ByteWriter out;
    const int stride = rowStride(image.width(), bits);
    const auto imageSize = static_cast<std::uint32_t>(stride * image.height());
    // Pixels are written in BGR order with rows bottom-up, and each row is padded to the stride.
    if (bits == 24) {
        infoHeader(out, image.width(), image.height(), 24, imageSize, 0, kPixelsPerMetre);
        for (int y = image.height() - 1; y >= 0; --y) {
            for (int x = 0; x < image.width(); ++x) {
                const Rgb c = image.at(x, y);
                out.u8(c.b);
                out.u8(c.g);
                out.u8(c.r);
            }
            out.zeros(stride - image.width() * 3);
        }
        return out.bytes();
    }
    if (bits != 8)
        throw std::invalid_argument("only 8 or 24 bits per pixel");

    // Palette in order of first appearance, scanning the stored rows.
    std::vector<Rgb> palette;
    std::map<std::uint32_t, int> indexOf;
    auto key = [](Rgb c) { return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b); };
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgb c = image.at(x, y);
            // emplace inserts only a colour's first occurrence, so each colour keeps the index of
            // its first appearance in the bottom-up scan.
            if (indexOf.emplace(key(c), static_cast<int>(palette.size())).second)
                palette.push_back(c);
        }
    }
    // More than 256 colours cannot be indexed by a byte; entries past the colours used are written
    // as black.
    if (palette.size() > 256)
        throw std::runtime_error("more than 256 colours in an 8-bit picture");
    infoHeader(out, image.width(), image.height(), 8, imageSize, 256, kPixelsPerMetre);
    for (int i = 0; i < 256; ++i) {
        const Rgb c = i < static_cast<int>(palette.size()) ? palette[i] : Rgb{};
        out.u8(c.b);
        out.u8(c.g);
        out.u8(c.r);
        out.u8(0);
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x)
            out.u8(indexOf[key(image.at(x, y))]);
        out.zeros(stride - image.width());
    }
    return out.bytes();
}

Bytes encodeBmpFile(const Raster& image)
{
    const Bytes dib = encodeDib(image, 24);
    ByteWriter out;
    out.u8('B');
    out.u8('M');
    // The file size is the 14-byte file header plus the DIB, and the pixels start at 54 = 14 + 40,
    // because a 24-bit DIB has no palette.
    out.u32(static_cast<std::uint32_t>(14 + dib.size()));
    out.u32(0);
    out.u32(54);
    out.append(dib);
    return out.bytes();
}

Bytes encodePng(const Raster& image)
{
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    bigEndian32(header, static_cast<std::uint32_t>(image.width()));
    bigEndian32(header, static_cast<std::uint32_t>(image.height()));
    // Bit depth 8, colour type 6 (RGBA), then compression, filter and interlace methods 0.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    pngChunk(png, "IHDR", header);

    Bytes raw;
    for (int y = 0; y < image.height(); ++y) {
        // Each row starts with its filter-type byte, which counts toward the row distance below.
        raw.push_back(0);  // no filter
        for (int x = 0; x < image.width(); ++x) {
            const Rgb c = image.at(x, y);
            const bool on = image.opaque(x, y);
            raw.insert(raw.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                   static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(on ? 255 : 0)});
        }
    }
    // A pixel repeats the one to its left, a row the one above it.
    const std::size_t stride = 1 + 4 * static_cast<std::size_t>(image.width());
    // For a 16-pixel-wide image, matches are tried 4 bytes back (the previous pixel) and 65 bytes
    // back (the same byte one row up).
    pngChunk(png, "IDAT", zlibCompress(raw, {4, stride}));
    pngChunk(png, "IEND", {});
    return png;
}

Bytes encodeIco16(const Raster& image)
{
    const int w = image.width(), h = image.height();
    const int xorStride = rowStride(w, 4), andStride = rowStride(w, 1);
    // The data is the 40-byte header, a 64-byte palette and both masks: a 16 by 16 image has a
    // 4-bit stride of 8 and a mask stride of 4, so 40 + 64 + 12 × 16 = 296 bytes.
    const auto imageBytes = static_cast<std::uint32_t>(40 + 16 * 4 + (xorStride + andStride) * h);
    ByteWriter out;
    out.u16(0);
    out.u16(1);  // icon
    out.u16(1);
    // Width and height are single bytes here, followed by a colour count of 16.
    out.u8(w);
    out.u8(h);
    out.u8(16);
    out.u8(0);
    out.u16(1);
    out.u16(4);
    out.u32(imageBytes);
    // The image data begins after the 6-byte directory header and its single 16-byte entry.
    out.u32(22);
    // The height is doubled because the bitmap holds both the colour rows and the AND mask.
    infoHeader(out, w, h * 2, 4, static_cast<std::uint32_t>((xorStride + andStride) * h), 0, 0);
    for (const Rgb& c : vgaPalette()) {
        out.u8(c.b);
        out.u8(c.g);
        out.u8(c.r);
        out.u8(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(xorStride, 0);
        for (int x = 0; x < w; ++x) {
            // Transparent pixels get index 0 and are hidden by the mask; two pixels share a byte,
            // with the even x in the high nibble.
            const int index = image.opaque(x, y) ? nearestVga(image.at(x, y)) : 0;
            row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        out.append(row);
    }
    writeMask(out, image);
    return out.bytes();
}

namespace {

Bytes encodeBgra(const Raster& image)
{
    const int w = image.width(), h = image.height();
    ByteWriter out;
    // The 32-bit rows carry real alpha, with transparent pixels written as all zeros, and the AND
    // mask is still appended after them.
    infoHeader(out, w, h * 2, 32, static_cast<std::uint32_t>((w * 4 + rowStride(w, 1)) * h), 0, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = image.opaque(x, y) ? image.at(x, y) : Rgb{};
            out.u8(c.b);
            out.u8(c.g);
            out.u8(c.r);
            out.u8(image.opaque(x, y) ? 255 : 0);
        }
    writeMask(out, image);
    return out.bytes();
}

}  // namespace

Bytes encodeIcoSizes(const std::vector<Raster>& images)
{
    std::vector<Bytes> encoded;
    for (const Raster& image : images)
        encoded.push_back(image.width() > 48 ? encodePng(image) : encodeBgra(image));
    ByteWriter out;
    out.u16(0);
    out.u16(1);  // icon
    out.u16(static_cast<int>(images.size()));
    // Image data starts after the 6-byte header and 16 bytes per directory entry, and each entry's
    // offset moves on by the size of the image before it.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Masking with 0xFF turns 256 into 0.
        out.u8(images[i].width() & 0xFF);  // 256 is written 0
        out.u8(images[i].height() & 0xFF);
        out.u8(0);  // no palette
        out.u8(0);
        out.u16(1);
        out.u16(32);
        out.u32(static_cast<std::uint32_t>(encoded[i].size()));
        out.u32(offset);
        offset += static_cast<std::uint32_t>(encoded[i].size());
    }
    for (const Bytes& image : encoded)
        out.append(image);
    return out.bytes();
}

Bytes encodeCur(const Raster& image, int hotX, int hotY)
{
    const int w = image.width(), h = image.height();
    const int stride = rowStride(w, 1);
    // A 40-byte header, a two-entry palette, then the XOR and AND masks of equal size.
    const auto imageBytes = static_cast<std::uint32_t>(40 + 2 * 4 + 2 * stride * h);
    ByteWriter out;
    out.u16(0);
    out.u16(2);  // cursor
    out.u16(1);
    out.u8(w);
    out.u8(h);
    // Two colours; in a cursor entry the next two fields hold the hotspot instead of planes and
    // bit count.
    out.u8(2);
    out.u8(0);
    out.u16(hotX);
    out.u16(hotY);
    out.u32(imageBytes);
    out.u32(22);
    infoHeader(out, w, h * 2, 1, static_cast<std::uint32_t>(2 * stride * h), 2, 0);
    // Palette entry 0 is black and entry 1 is white.
    out.u32(0x00000000);
    out.u32(0x00FFFFFF);
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < w; ++x) {
            const Rgb c = image.at(x, y);
            // An opaque pixel whose channels add up to more than 384 becomes white: (200, 200, 0)
            // sums to 400. Other opaque pixels stay black, and transparent pixels keep a 0 here
            // with a 1 in the mask.
            if (image.opaque(x, y) && c.r + c.g + c.b > 384)
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.append(row);
    }
    writeMask(out, image);
    return out.bytes();
}

}  // namespace assetgen
