// Tile classification: each cell's image is cut from the snapshot, compared with the empty-cell
// picture, and given the type number of the first earlier cell showing the same bytes.
#include "board/classification.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include <zlib.h>

namespace autoplayer {

namespace {

// The compressed form starts with a 4-byte tag (0x033E0F0D) and the 4-byte uncompressed length.
constexpr std::size_t kCompressedHeaderSize = 8;

// Hash of a whole byte string, only used to find candidates: equal images are always confirmed
// byte by byte, so a collision costs a comparison and never a wrong type. Four words a step, in
// four lanes, so that a cell image of 2454 bytes takes under eighty steps.
std::uint64_t hashBytes(const ByteString& bytes) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  const auto mix = [](std::uint64_t lane, const std::uint8_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return std::rotl((lane ^ word) * kMultiplier, 29);
  };
  std::uint64_t a = bytes.size() * kMultiplier;
  std::uint64_t b = 1;
  std::uint64_t c = 2;
  std::uint64_t d = 3;
  std::size_t i = 0;
  for (; i + 32 <= bytes.size(); i += 32) {
    a = mix(a, &bytes[i]);
    b = mix(b, &bytes[i + 8]);
    c = mix(c, &bytes[i + 16]);
    d = mix(d, &bytes[i + 24]);
  }
  std::uint64_t h = a ^ std::rotl(b, 16) ^ std::rotl(c, 32) ^ std::rotl(d, 48);
  for (; i < bytes.size(); ++i) h = (h ^ bytes[i]) * kMultiplier;
  h ^= h >> 32;
  h *= kMultiplier;
  return h ^ (h >> 29);
}

// The first cell of the current analysis that holds each non-empty image, found by hash and
// confirmed against that cell's stored image. It answers exactly what scanning the earlier cells
// in order would: every earlier cell with an equal image carries the same type.
class FirstCellIndex {
 public:
  explicit FirstCellIndex(const TileBoard& board) : board_(board) {}

  // The first cell with this image, or 0.
  int find(std::uint64_t hash, const ByteString& image) const {
    for (std::size_t slot = hash % kSlots;; slot = (slot + 1) % kSlots) {
      if (cells_[slot] == 0) return 0;
      if (hashes_[slot] == hash && board_.cell(cells_[slot]).image == image) return cells_[slot];
    }
  }

  void insert(std::uint64_t hash, int cell) {
    std::size_t slot = hash % kSlots;
    while (cells_[slot] != 0) slot = (slot + 1) % kSlots;
    hashes_[slot] = hash;
    cells_[slot] = cell;
  }

 private:
  // More than twice the number of cells, so the table never fills and probes stay short.
  static constexpr std::size_t kSlots = 512;
  static_assert(kSlots > 2 * kVellomarkCells);

  const TileBoard& board_;
  std::array<std::uint64_t, kSlots> hashes_{};
  std::array<int, kSlots> cells_{};  // 0: free slot
};

// What compress2 does at the default level (level 6, zlib's default window of 15 bits and
// memory level 8), with the compressor's state kept from one image to the next: setting a state
// up takes a quarter of a megabyte, and a reset state gives the same stream for the same bytes.
class Compressor {
 public:
  Compressor() { ready_ = deflateInit(&stream_, Z_DEFAULT_COMPRESSION) == Z_OK; }
  ~Compressor() {
    if (ready_) deflateEnd(&stream_);
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  std::size_t compressedLength(const ByteString& data) {
    // Nothing to compress: the form is the header alone.
    if (data.empty()) return kCompressedHeaderSize;
    out_.resize(compressBound(static_cast<uLong>(data.size())));
    // Neither can fail with a state set up and a compressBound buffer; if they did, the image
    // would count as far from plain.
    if (!ready_ || deflateReset(&stream_) != Z_OK) return kCompressedHeaderSize + out_.size();
    stream_.next_in = const_cast<Bytef*>(data.data());  // zlib reads it only
    stream_.avail_in = static_cast<uInt>(data.size());
    stream_.next_out = out_.data();
    stream_.avail_out = static_cast<uInt>(out_.size());
    if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) return kCompressedHeaderSize + out_.size();
    return kCompressedHeaderSize + stream_.total_out;
  }

 private:
  z_stream stream_{};
  bool ready_ = false;
  ByteString out_;
};

}  // namespace

std::size_t compressedLength(const ByteString& data) {
  return Compressor().compressedLength(data);
}

void analyseBoard(ProgramState& state) {
  const BoardLayout& layout = state.layout;
  if (state.board.columns() != layout.columns || state.board.rows() != layout.rows)
    state.board = TileBoard(layout.columns, layout.rows);
  TileBoard& board = state.board;
  if (!state.screenImage.hasPicture()) {
    // No snapshot means nothing was seen: every cell is empty. The empty-cell picture and the
    // type numbering are left alone, since an empty image says nothing about what empty looks
    // like (and compared with a learned picture it would make every cell a tile).
    for (int n = 1; n <= board.cells(); ++n) {
      board.cell(n).typeId = 0;
      board.cell(n).image.clear();
    }
    return;
  }

  // Every cell's image is the 26 x 30 area copied exactly from the snapshot (pixels outside it
  // read black). The first image that compresses below the plain limit while none is known
  // becomes the empty-cell picture for good; an image equal to it is an empty cell; any other
  // image takes the type of the first earlier cell with the same bytes, or a new type. One tile
  // picture is reused for every cell, an index stands in for the scan over earlier cells, and
  // nothing is compressed once the empty-cell picture is known: per cell it costs one copy of
  // the cut area, a hash and usually a single comparison.
  BitmapImage tile;
  tile.create(layout.x.cutSize, layout.y.cutSize, state.screenImage.depth());
  const ByteString& image = tile.fileImage();
  FirstCellIndex index(board);
  std::optional<Compressor> compressor;  // set up once an image has to be compressed
  for (int y = 1; y <= board.rows(); ++y) {
    for (int x = 1; x <= board.columns(); ++x) {
      const int n = board.flatNumber(x, y);
      const WindowPoint corner = layout.cutCorner({x, y});
      tile.copyArea(state.screenImage, corner.x, corner.y);
      Cell& cell = board.cell(n);
      const std::uint64_t hash = hashBytes(image);
      if (const int first = index.find(hash, image); first != 0) {
        // Seen earlier in this analysis as a tile, so it is neither the empty-cell picture nor
        // (were that still unknown) plain-looking: its compressed length was already too long.
        cell.typeId = board.cell(first).typeId;
      } else {
        if (state.emptyTileImage.empty()) {
          if (!compressor) compressor.emplace();
          if (compressor->compressedLength(image) < kPlainCompressedLimit)
            state.emptyTileImage = image;
        }
        if (image == state.emptyTileImage) {
          cell.typeId = 0;
        } else {
          cell.typeId = ++state.typeCounter;
          index.insert(hash, n);
        }
      }
      cell.image = image;
    }
  }
}

}  // namespace autoplayer
