// SPDX-License-Identifier: MIT
#include "Deflate.h"

#include <algorithm>

namespace assetgen {

namespace {

// Deflate's bit order: codes packed from the least significant bit up.
class BitWriter {
public:
    // Writes the low `count` bits of `value`, least significant first, as deflate wants for header
    // fields and the extra bits of lengths and distances.
    void bits(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1);
    }
    // A Huffman code goes most significant bit first.
    void code(std::uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            bit((value >> i) & 1);
    }
    // Pads the last partial byte with zero high bits and moves the buffer out, which leaves the
    // writer empty.
    std::vector<std::uint8_t> finish()
    {
        if (used_)
            out_.push_back(current_);
        return std::move(out_);
    }
    // Gives raw access to the buffer so bytes can be placed directly; this is only consistent
    // while no bits are pending.
    std::vector<std::uint8_t>& bytes() { return out_; }

private:
    void bit(unsigned b)
    {
        // Each new bit goes at position used_ of the current byte, filling it from bit 0 upward.
        current_ |= static_cast<std::uint8_t>(b << used_);
        if (++used_ == 8) {
            out_.push_back(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    std::vector<std::uint8_t> out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of symbol 0..287.
void symbol(BitWriter& out, unsigned s)
{
    // The fixed code ranges: 0–143 take 8 bits from 0x30, 144–255 take 9 bits from 0x190, 256–279
    // take 7 bits from 0, and 280–287 take 8 bits from 0xC0; a literal 65 is written as 0x71 in 8
    // bits.
    if (s < 144)
        out.code(0x30 + s, 8);
    else if (s < 256)
        out.code(0x190 + (s - 144), 9);
    else if (s < 280)
        out.code(s - 256, 7);
    else
        out.code(0xC0 + (s - 280), 8);
}

constexpr unsigned kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr unsigned kDistanceBase[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                      193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void match(BitWriter& out, unsigned length, unsigned distance)
{
    // upper_bound minus one gives the last base not above the length: length 12 gives index 9
    // (base 11), symbol 266 and one extra bit of value 1, while 258 gives index 28, symbol 285 and
    // no extra bits.
    const auto l = static_cast<int>(std::upper_bound(std::begin(kLengthBase), std::end(kLengthBase), length) -
                                    std::begin(kLengthBase)) - 1;
    symbol(out, 257 + static_cast<unsigned>(l));
    out.bits(length - kLengthBase[l], kLengthExtra[l]);
    const auto d = static_cast<int>(std::upper_bound(std::begin(kDistanceBase), std::end(kDistanceBase), distance) -
                                    std::begin(kDistanceBase)) - 1;
    // Fixed-code distance symbols are plain 5-bit codes equal to the index; distance 4 is code 3
    // with no extra bits.
    out.code(static_cast<std::uint32_t>(d), 5);
    out.bits(distance - kDistanceBase[d], kDistanceExtra[d]);
}

}  // namespace

std::vector<std::uint8_t> zlibCompress(const std::vector<std::uint8_t>& raw, const std::vector<std::size_t>& distances)
{
    constexpr std::size_t kWindow = 32768, kLongest = 258;
    BitWriter out;
    // The two-byte zlib header is put in the buffer before any bit is written, so the block bits
    // follow it.
    out.bytes() = {0x78, 0x01};
    out.bits(1, 1);  // the last block
    out.bits(1, 2);  // fixed codes
    for (std::size_t at = 0; at < raw.size();) {
        std::size_t best = 0, bestDistance = 0;
        for (std::size_t d : distances) {
            // Distances of zero, distances reaching before the start of the data, and distances
            // beyond the 32 KiB window are skipped.
            if (d == 0 || d > at || d > kWindow)
                continue;
            std::size_t n = 0;
            // The match may overlap the bytes it copies, so with d = 4 a run of identical pixels
            // keeps matching up to the 258-byte limit.
            while (n < kLongest && at + n < raw.size() && raw[at + n] == raw[at + n - d])
                ++n;
            // A strict comparison means that on a tie the distance listed first wins.
            if (n > best) {
                best = n;
                bestDistance = d;
            }
        }
        // Deflate lengths start at 3, so shorter runs go out as literals.
        if (best >= 3) {
            match(out, static_cast<unsigned>(best), static_cast<unsigned>(bestDistance));
            at += best;
        } else {
            symbol(out, raw[at++]);
        }
    }
    symbol(out, 256);  // end of block
    std::vector<std::uint8_t> zlib = out.finish();
    // The Adler-32 of the uncompressed bytes follows the compressed data in big-endian order, b in
    // the high half and a in the low half.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    for (int shift = 24; shift >= 0; shift -= 8)
        zlib.push_back(static_cast<std::uint8_t>((b << 16 | a) >> shift));
    return zlib;
}

}  // namespace assetgen
