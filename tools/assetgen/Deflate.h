// SPDX-License-Identifier: MIT
// A small zlib stream writer for the PNG files: deflate with the fixed
// Huffman codes, matching a byte run against the bytes one pixel and one
// row back, which is where the repeats of a picture scaled by whole pixels
// are. Deterministic, and readable by any inflater.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

// The zlib stream (header, one fixed-code block, Adler-32) of `raw`; matches
// are looked for `distances` bytes back.
std::vector<std::uint8_t> zlibCompress(const std::vector<std::uint8_t>& raw, const std::vector<std::size_t>& distances);

}  // namespace assetgen
