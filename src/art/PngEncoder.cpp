/*
 * Builds a complete PNG in memory and can save it to disk. The pixels are copied into scanlines,
 * wrapped in a zlib stream that stores them uncompressed, and framed as checksummed chunks. The
 * byte order changes along the way: stored block lengths are little-endian, while chunk fields and
 * both checksums are big-endian.
 */
#include "art/PngEncoder.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace sl::art {

namespace {

// The table for the reflected CRC-32, one entry per byte value, built on first use and then
// shared.
const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1U) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    }
}

// `type` must have at least four characters, as exactly four are copied. The length counts the
// data alone, but the CRC runs from `start` and so covers the type as well.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::size_t i = start; i < out.size(); ++i) {
        crc = crcTable()[(crc ^ out[i]) & 0xFF] ^ (crc >> 8);
    }
    put32(out, crc ^ 0xFFFFFFFFU);
}

} // namespace

std::vector<std::uint8_t> PngEncoder::encode(const Image& image) {
    const auto w = static_cast<std::uint32_t>(image.width());
    const auto h = static_cast<std::uint32_t>(image.height());
    // Raw scanlines, each led by filter type 0.
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(h) * (w * 4 + 1));
    const auto& px = image.pixels();
    for (std::uint32_t y = 0; y < h; ++y) {
        raw.push_back(0);
        auto row = px.begin() + static_cast<std::ptrdiff_t>(y * w * 4);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(w * 4));
    }
    // zlib stream of stored blocks.
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t pos = 0;
    // A stored block holds at most 65535 bytes, so 147648 raw bytes (192 × 192 pixels) take three
    // blocks. The loop runs at least once, so empty data still gets the final block the stream
    // needs.
    do {
        std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + len >= raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(len & 0xFF));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        // The length is repeated with its bits inverted: 36960 is written as 60 90, then 9F 6F.
        z.push_back(static_cast<std::uint8_t>(~len & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~len >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // Adler-32 over the raw scanlines, not over the block headers.
    std::uint32_t s1 = 1, s2 = 0;
    for (std::uint8_t b : raw) {
        s1 = (s1 + b) % 65521U;
        s2 = (s2 + s1) % 65521U;
    }
    put32(z, (s2 << 16) | s1);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, w);
    put32(header, h);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

bool PngEncoder::write(const Image& image, const std::string& path) {
    // Opened before encoding, so a path that cannot be opened costs no encoding work.
    std::ofstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    auto bytes = encode(image);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace sl::art
