// The file is a header, then where each band begins and where the last one ends, then the bands: those of
// each cell in turn, from the bottom up, each an LZ4 block. It is read only by the build that wrote it, so
// numbers are in the machine's byte order.

#include "platform/render/packed_picture.h"

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace playhouse {
namespace {

constexpr std::array kSignature{'Q', 'P', 'i', 'c'};
/// Few enough to stay in the processor's cache on their way to the graphics device.
constexpr int kBandRows = 32;

using Offset = std::uint32_t;

// Written and read as raw bytes, and its size decides where the offsets begin, so a change to its
// members changes the format.
struct Header {
    std::array<char, 4> signature = kSignature;
    PictureGrid grid;
};

// Applied to a grid about to be packed and to one just read from a file, before any size is worked
// out from it.
bool IsSound(const PictureGrid& grid) {
    const auto divides = [](int side, int parts) {
        return parts > 0 && parts <= side && side <= kLongestPictureSide;
    };
    return divides(grid.width, grid.columns) && divides(grid.height, grid.rows);
}

// Rounds up: a cell of 70 rows takes (70 + 31) / 32 = 3 bands, of 32, 32 and 6 rows. Each cell has
// the same number, which lets ReadCell work out where its offsets are.
int BandsPerCell(const PictureGrid& grid) {
    return (grid.cellHeight() + kBandRows - 1) / kBandRows;
}

// `bottom` counts from the bottom of the cell, not of the picture.
Pixels CutBand(const Pixels& pixels, const PictureGrid& grid, int cell, int bottom) {
    Pixels band(grid.cellWidth(), std::min(kBandRows, grid.cellHeight() - bottom));
    for (int y = 0; y < band.height(); ++y) {
        const auto row = pixels.Row(grid.BottomOf(cell) + bottom + y);
        std::ranges::copy(row.subspan(grid.LeftOf(cell), band.width()), band.Row(y).begin());
    }
    return band;
}

std::vector<char> Compressed(std::span<const std::uint8_t> bytes) {
    // Room for the worst case, bytes that do not compress at all; the block is then cut to the
    // length really written.
    std::vector<char> block(LZ4_compressBound(std::ssize(bytes)));
    block.resize(LZ4_compress_HC(reinterpret_cast<const char*>(bytes.data()), block.data(), std::ssize(bytes),
                                 std::ssize(block), LZ4HC_CLEVEL_MIN));
    return block;
}

// False for a damaged block, and also for one that yields fewer pixels than expected. LZ4 is given
// the size of the target and writes nothing beyond it.
bool Decompress(std::span<const char> block, std::span<Rgba> pixels) {
    const int size = static_cast<int>(pixels.size_bytes());
    char* const target = reinterpret_cast<char*>(pixels.data());
    return LZ4_decompress_safe(block.data(), target, std::ssize(block), size) == size;
}

void Append(std::vector<std::uint8_t>& file, std::span<const std::byte> bytes) {
    for (const std::byte byte : bytes) file.push_back(static_cast<std::uint8_t>(byte));
}

// True only if the whole span was filled. A stream that never opened or whose seek failed counts
// as failed too, so callers need no check of their own.
template <typename T>
bool Fill(std::istream& file, std::span<T> values) {
    return !file.read(reinterpret_cast<char*>(values.data()), values.size_bytes()).fail();
}

}  // namespace

std::vector<std::uint8_t> PackedPicture::Pack(const Pixels& pixels, int columns, int rows) {
    const PictureGrid grid{pixels.width(), pixels.height(), columns, rows};
    if (!IsSound(grid)) throw std::invalid_argument("The picture cannot be divided into those cells");

    // Offsets count from the start of the file. Two cells of three bands have seven of them, the
    // last being the end of the file.
    const Offset start = sizeof(Header) + (grid.cellCount() * BandsPerCell(grid) + 1) * sizeof(Offset);
    std::vector<Offset> offsets{start};
    std::vector<std::uint8_t> bands;
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        for (int bottom = 0; bottom < grid.cellHeight(); bottom += kBandRows) {
            const std::vector<char> block = Compressed(CutBand(pixels, grid, cell, bottom).bytes());
            bands.insert(bands.end(), block.begin(), block.end());
            // The end of this band, which is also where the next one begins.
            offsets.push_back(start + bands.size());
        }
    }

    const Header header{.grid = grid};
    std::vector<std::uint8_t> file;
    Append(file, std::as_bytes(std::span(&header, 1)));
    Append(file, std::as_bytes(std::span(offsets)));
    Append(file, std::as_bytes(std::span(bands)));
    return file;
}

// Reads no more than the header and keeps the path; ReadCell opens the file again each time.
std::optional<PackedPicture> PackedPicture::Open(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    Header header;
    // A new Header already holds the right signature, so a failed read has to be ruled out before
    // comparing it.
    if (!Fill(file, std::span(&header, 1)) || header.signature != kSignature || !IsSound(header.grid))
        return {};
    PackedPicture picture;
    picture.path_ = path;
    picture.grid_ = header.grid;
    return picture;
}

// `cell` must be one of the grid's. The reader gets rows from the bottom up as each band is
// unpacked, so it may have had some of them before this returns false. A row's memory is used
// again for the next band, so the reader must copy what it wants to keep.
bool PackedPicture::ReadCell(int cell, const RowReader& reader) const {
    const int bands = BandsPerCell(grid_);
    std::ifstream file(path_, std::ios::binary);
    std::vector<Offset> offsets(bands + 1);
    // With three bands to a cell, cell 2 reads offsets 6 to 9; the last of these only tells where
    // its final band ends.
    if (!Fill(file.seekg(sizeof(Header) + cell * bands * sizeof(Offset)), std::span(offsets))) return false;
    // The bands of a cell follow one another, so one seek serves them all.
    file.seekg(offsets.front());

    Pixels band(grid_.cellWidth(), kBandRows);
    std::vector<char> block;
    for (int index = 0; index < bands; ++index) {
        const Offset size = offsets[index + 1] - offsets[index];
        // Pack never writes a longer block. Offsets that run backwards wrap round to a huge
        // unsigned size and are refused here as well, before any memory is taken for them.
        if (size > LZ4_COMPRESSBOUND(band.bytes().size())) return false;
        block.resize(size);
        const int bottom = index * kBandRows, rows = std::min(kBandRows, grid_.cellHeight() - bottom);
        // The last band may have fewer rows, and Decompress wants the exact size.
        if (!Fill(file, std::span(block)) || !Decompress(block, band.all().first(rows * band.width())))
            return false;
        for (int y = 0; y < rows; ++y) reader(bottom + y, band.Row(y));
    }
    return true;
}

}  // namespace playhouse
