// The bitmap component: creating, loading (including hostile bytes), pixels and the file image.
#include "board/bitmap_image.h"

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fake_desktop.h"

namespace autoplayer {
namespace {

using testing::makeBmp;

using bmp::read32;
using bmp::write16;
using bmp::write32;

// Gives neighbouring pixels different colours: the low byte (red) grows with x, the middle byte
// (green) with y and the high byte (blue) with x + y, so swapped axes, rows or channels show up as
// a mismatch. Pixel (2, 1) gives 0x00132132. On the small pictures used here no channel carries
// into the next.
Colour distinctColour(int x, int y) {
  return static_cast<Colour>(0x00102030 + x * 0x000001 + y * 0x000100 + (x + y) * 0x010000);
}

// 3 x 2 pixels, 24 bits: rows of 9 bytes padded to 12, 78 bytes in all.
ByteString smallBmp() {
  return makeBmp(3, 2, distinctColour);
}

// The one state that a failed create, a failed load and a fresh image must share: zero sizes,
// black reads and an empty file image, with no trace of an earlier picture.
void expectNoPicture(const BitmapImage& image) {
  EXPECT_FALSE(image.hasPicture());
  EXPECT_EQ(image.width(), 0);
  EXPECT_EQ(image.height(), 0);
  EXPECT_EQ(image.depth(), 0);
  EXPECT_EQ(image.pixel(0, 0), 0u);
  EXPECT_TRUE(image.toBmp().empty());
}

TEST(BitmapImageCreate, AcceptsOnlySupportedDepthsAndSensibleSizes) {
  struct Case {
    int width, height, depth;
    bool accepted;
  };
  // 100000 x 10 at 24 bits would take just 3,000,000 bytes and is refused all the same, while
  // 30000 x 30000 at 32 bits would take 3,600,000,000, more than a signed 32-bit int can hold.
  const Case cases[] = {
      {26, 30, 24, true},   {26, 30, 32, true},      {1, 1, 24, true},
      {26, 30, 0, false},   {26, 30, 1, false},      {26, 30, 8, false},
      {26, 30, 16, false},  {26, 30, -24, false},    {26, 30, 48, false},
      {0, 30, 24, false},   {26, 0, 24, false},      {-26, 30, 24, false},
      {26, -30, 24, false}, {100000, 10, 24, false}, {30000, 30000, 32, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" +
                 std::to_string(c.depth));
    BitmapImage image;
    image.create(4, 4, 24);  // an earlier picture never survives a create
    EXPECT_EQ(image.create(c.width, c.height, c.depth), c.accepted);
    if (!c.accepted) {
      expectNoPicture(image);
      continue;
    }
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
    EXPECT_EQ(image.depth(), c.depth);
    // Rows are rounded up to a multiple of four bytes: 26 pixels at 24 bits are 78 bytes, (78 + 3)
    // / 4 * 4 = 80, so 30 rows make a file of 54 + 2400 = 2454 bytes.
    const std::size_t rowBytes = (c.width * c.depth / 8 + 3) / 4 * 4;
    EXPECT_EQ(image.toBmp().size(), 54 + rowBytes * c.height);
  }
}

TEST(BitmapImageCreate, WritesAFileImageWithZeroPaddingAndNoImageSize) {
  BitmapImage image;
  ASSERT_TRUE(image.create(5, 3, 24));  // rows of 15 bytes padded to 16
  // White sets each colour byte to 0xFF, so a pixel write that strayed into the padding would
  // leave a non-zero byte there.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) image.setPixel(x, y, 0x00FFFFFF);
  const ByteString bmp = image.toBmp();
  ASSERT_EQ(bmp.size(), 54u + 3 * 16);
  // The file size at byte 2 is 54 + 3 * 16 = 102, and the positive height at byte 22 means the
  // bottom row is stored first. The image size at byte 34 stays 0, which the format allows for
  // uncompressed pictures.
  const ByteString header{'B', 'M', 102, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,         // file header
                          40,  0,   0,   0, 5, 0, 0, 0, 3, 0, 0,  0, 1, 0, 24, 0,  // size, planes
                          0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0,  // no compression
                          0,   0,   0,   0, 0, 0, 0, 0};
  EXPECT_EQ(ByteString(bmp.begin(), bmp.begin() + 54), header);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    // Offset 14 is the last byte of the fifth pixel (4 * 3 + 2), and 15 is the single padding byte
    // of the row.
    EXPECT_EQ(bmp[54 + row * 16 + 14], 0xFF);
    EXPECT_EQ(bmp[54 + row * 16 + 15], 0);  // padding is never written
  }
}

TEST(BitmapImagePixels, ReadBackWhatWasWrittenTopRowFirst) {
  for (const int depth : {24, 32}) {
    SCOPED_TRACE(depth);
    BitmapImage image;
    ASSERT_TRUE(image.create(3, 2, depth));
    // The whole picture is written before any of it is read, so a write that spilled into a
    // neighbouring pixel or row would be caught below.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) image.setPixel(x, y, distinctColour(x, y));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(image.pixel(x, y), distinctColour(x, y));
    // Pixel (0, 0) is the top-left one, stored in the last row of a bottom-up file.
    const ByteString bmp = image.toBmp();
    // The bottom row, y = 1, fills bytes 54 to 65, so y = 0 starts at 66. At 24 bits its 9 bytes
    // are padded to 12; at 32 bits three pixels fill 12 exactly.
    const std::size_t topRow = 54 + 12;  // both depths give rows of 12 bytes here
    EXPECT_EQ(bmp[topRow], 0x10);        // blue
    EXPECT_EQ(bmp[topRow + 1], 0x20);    // green
    EXPECT_EQ(bmp[topRow + 2], 0x30);    // red
  }
}

TEST(BitmapImagePixels, OutsideReadsAreBlackAndOutsideWritesChangeNothing) {
  BitmapImage image;
  ASSERT_TRUE(image.create(3, 2, 24));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.setPixel(x, y, 0x00FFFFFF);
  const ByteString before = image.toBmp();
  // Besides the nearest neighbours of each edge, the extreme int values are tried: turning them
  // into a byte offset before the range check could overflow.
  const int outside[][2] = {{-1, 0},
                            {0, -1},
                            {3, 0},
                            {0, 2},
                            {3, 2},
                            {std::numeric_limits<int>::min(), 0},
                            {0, std::numeric_limits<int>::max()}};
  for (const auto& p : outside) {
    SCOPED_TRACE(std::to_string(p[0]) + "," + std::to_string(p[1]));
    EXPECT_EQ(image.pixel(p[0], p[1]), 0u);
    image.setPixel(p[0], p[1], 0x00123456);
  }
  // Comparing whole file images also catches a stray write into the header or the padding, which
  // reading pixels back would not show.
  EXPECT_EQ(image.toBmp(), before);

  BitmapImage none;
  none.setPixel(0, 0, 0x00123456);
  expectNoPicture(none);
}

TEST(BitmapImagePixels, WritesOnlyTheThreeColourBytesOfA32BitPixel) {
  // Built by hand so that the fourth byte of the pixel can hold a known value. The file size at
  // byte 2 stays 0, so this load also shows that the field need not match the real length.
  ByteString bmp(54 + 4, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  write32(bmp, 10, 54);
  write32(bmp, 14, 40);
  write32(bmp, 18, 1);
  write32(bmp, 22, 1);
  write16(bmp, 26, 1);
  write16(bmp, 28, 32);
  bmp[57] = 0xAA;
  BitmapImage image;
  ASSERT_TRUE(image.loadFromBmp(bmp));
  image.setPixel(0, 0, 0x00332211);
  const ByteString out = image.toBmp();
  // Colours keep red in the low byte but the file stores blue first, so 0x00332211 becomes 33 22
  // 11. The fourth byte keeps its 0xAA, and reading the pixel back leaves it out.
  EXPECT_EQ(ByteString(out.begin() + 54, out.end()), (ByteString{0x33, 0x22, 0x11, 0xAA}));
  EXPECT_EQ(image.pixel(0, 0), 0x00332211u);
}

TEST(BitmapImageLoad, KeepsTheFileAndReadsItsPixels) {
  const ByteString bmp = smallBmp();
  BitmapImage image;
  ASSERT_TRUE(image.loadFromBmp(bmp));
  EXPECT_EQ(image.width(), 3);
  EXPECT_EQ(image.height(), 2);
  EXPECT_EQ(image.depth(), 24);
  // The file image comes back byte for byte as it was loaded, not rebuilt in some other form.
  EXPECT_EQ(image.toBmp(), bmp);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(image.pixel(x, y), distinctColour(x, y));
}

TEST(BitmapImageLoad, AcceptsTopDownRowsLongerHeadersColourTablesAndTrailingBytes) {
  // Each variant shows the same 3 x 2 picture.
  const ByteString bottomUp = smallBmp();
  const ByteString rows(bottomUp.begin() + 54, bottomUp.end());

  ByteString topDown = bottomUp;
  // A negative height marks rows stored top first. The two 12-byte rows are swapped to match, so
  // the picture is unchanged and the reported height must still be 2.
  write32(topDown, 22, static_cast<std::uint32_t>(-2));
  std::memcpy(&topDown[54], &rows[12], 12);
  std::memcpy(&topDown[66], &rows[0], 12);

  // A V5 info header (124 bytes) and a 16-byte colour table before the pixels.
  ByteString v5(14 + 124 + 16, 0);
  // The first 54 bytes bring over the file header and the 40 info fields that the longer header
  // shares. Its size and the pixel offset, now 154, are then corrected; the added header fields
  // and the colour table stay zero.
  std::memcpy(v5.data(), bottomUp.data(), 54);
  write32(v5, 14, 124);
  write32(v5, 10, 14 + 124 + 16);
  v5.insert(v5.end(), rows.begin(), rows.end());

  ByteString trailing = bottomUp;
  trailing.insert(trailing.end(), {1, 2, 3, 4, 5});

  const std::pair<const char*, ByteString> cases[] = {
      {"top-down", topDown}, {"V5 header and colour table", v5}, {"trailing bytes", trailing}};
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    BitmapImage image;
    ASSERT_TRUE(image.loadFromBmp(bytes));
    EXPECT_EQ(image.width(), 3);
    EXPECT_EQ(image.height(), 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(image.pixel(x, y), distinctColour(x, y));
  }
}

TEST(BitmapImageLoad, RefusesAnythingButACompleteUncompressedPicture) {
  using Edit = std::function<void(ByteString&)>;
  // The edit runs long after this helper has returned, so it must capture the offset and the value
  // by copy; references to the parameters would dangle.
  const auto set32 = [](std::size_t at, std::uint32_t v) {
    return Edit([=](ByteString& b) { write32(b, at, v); });
  };
  const auto set16 = [](std::size_t at, std::uint32_t v) {
    return Edit([=](ByteString& b) { write16(b, at, v); });
  };
  // Each case spoils one aspect of a valid 78-byte file, so a refusal points to one check. Fields
  // by offset: 10 pixel offset, 14 info header size, 18 width, 22 height, 26 planes, 28 depth, 30
  // compression. Height 3 needs 54 + 3 * 12 = 90 bytes, more than there are. Height 0x80000000 has
  // no positive counterpart in 32 bits, and pixel offset 0xFFFFFFFF would wrap to a small number
  // if the 24 bytes of rows were added in 32 bits.
  const std::pair<const char*, Edit> cases[] = {
      {"empty", [](ByteString& b) { b.clear(); }},
      {"53 bytes", [](ByteString& b) { b.resize(53); }},
      {"headers only", [](ByteString& b) { b.resize(54); }},
      {"one byte of pixels short", [](ByteString& b) { b.pop_back(); }},
      {"wrong magic", [](ByteString& b) { b[1] = 'N'; }},
      {"core header size 12", set32(14, 12)},
      {"info header size 0", set32(14, 0)},
      {"info header size 41", set32(14, 41)},
      {"info header size huge", set32(14, 0xFFFFFFF0u)},
      {"V5 header longer than the file", set32(14, 124)},
      {"width 0", set32(18, 0)},
      {"negative width", set32(18, static_cast<std::uint32_t>(-3))},
      {"height 0", set32(22, 0)},
      {"most negative height", set32(22, 0x80000000u)},
      {"rows past the end", set32(22, 3)},
      {"huge width", set32(18, 0x7FFFFFFFu)},
      {"huge height", set32(22, 0x7FFFFFFFu)},
      {"width times height overflows",
       [](ByteString& b) {
         // At 32 bits a row of 0x40000000 pixels takes 2^32 bytes, which wraps to 0 in 32-bit
         // arithmetic; such a picture would then seem to fit in the file.
         write32(b, 18, 0x40000000u);
         write32(b, 22, 0x40000000u);
         write16(b, 28, 32);
       }},
      {"planes 0", set16(26, 0)},
      {"planes 2", set16(26, 2)},
      {"depth 0", set16(28, 0)},
      {"depth 1", set16(28, 1)},
      {"depth 8", set16(28, 8)},
      {"depth 16", set16(28, 16)},
      {"depth 48", set16(28, 48)},
      {"RLE8", set32(30, 1)},
      {"RLE4", set32(30, 2)},
      {"bit fields", set32(30, 3)},
      {"JPEG", set32(30, 4)},
      {"pixel offset inside the headers", set32(10, 53)},
      {"pixel offset 0", set32(10, 0)},
      {"pixel offset past the end", set32(10, 1000)},
      {"pixel offset near 4 GiB", set32(10, 0xFFFFFFFFu)},
  };
  for (const auto& [name, edit] : cases) {
    SCOPED_TRACE(name);
    // A fresh file for each case keeps one edit from carrying over into the next.
    ByteString bytes = smallBmp();
    edit(bytes);
    BitmapImage image;
    ASSERT_TRUE(image.create(2, 2, 24));  // the old picture goes even when the load fails
    EXPECT_FALSE(image.loadFromBmp(bytes));
    expectNoPicture(image);
    // Writing a pixel after a failed load must not bring a picture back.
    image.setPixel(0, 0, 0x00FFFFFF);
    EXPECT_FALSE(image.hasPicture());
  }
}

TEST(BitmapImageLoad, CanReloadItsOwnFileImage) {
  BitmapImage image;
  ASSERT_TRUE(image.loadFromBmp(smallBmp()));
  // The bytes come from the image being loaded. Should they refer to its own storage, dropping the
  // old picture before taking them over would destroy the input.
  ASSERT_TRUE(image.loadFromBmp(image.fileImage()));
  EXPECT_EQ(image.toBmp(), smallBmp());
}

TEST(BitmapImageCopyArea, GivesTheSameBytesAsCopyingPixelByPixel) {
  // Offsets inside, across each edge, entirely outside, and far outside the 7 x 5 source.
  const int offsets[][2] = {{0, 0},
                            {2, 1},
                            {-2, 0},
                            {0, -3},
                            {5, 1},
                            {1, 3},
                            {-4, -4},
                            {6, 4},
                            {9, 0},
                            {0, 9},
                            {-9, -9},
                            {std::numeric_limits<int>::max(), 0},
                            {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}};
  for (const int sourceDepth : {24, 32}) {
    // The four depth pairs cover copies between pixels of equal size as well as those that go from
    // three bytes to four and back.
    for (const int tileDepth : {24, 32}) {
      BitmapImage source;
      ASSERT_TRUE(source.create(7, 5, sourceDepth));
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) source.setPixel(x, y, distinctColour(x, y));
      for (const auto& o : offsets) {
        SCOPED_TRACE(std::to_string(sourceDepth) + "->" + std::to_string(tileDepth) + " at " +
                     std::to_string(o[0]) + "," + std::to_string(o[1]));
        BitmapImage expected;
        ASSERT_TRUE(expected.create(4, 3, tileDepth));
        for (int x = 0; x < 4; ++x)
          for (int y = 0; y < 3; ++y) {
            // Added as long long because an offset of the largest int plus x would overflow an
            // int.
            const long long sx = static_cast<long long>(o[0]) + x;
            const long long sy = static_cast<long long>(o[1]) + y;
            // With offset (5, 1), tile columns 0 and 1 take source columns 5 and 6, while columns
            // 2 and 3 lie beyond the width of 7 and must be black.
            const bool inside = sx >= 0 && sy >= 0 && sx < 7 && sy < 5;
            expected.setPixel(
                x, y, inside ? source.pixel(static_cast<int>(sx), static_cast<int>(sy)) : 0);
          }
        BitmapImage tile;
        ASSERT_TRUE(tile.create(4, 3, tileDepth));
        for (int y = 0; y < 3; ++y)
          for (int x = 0; x < 4; ++x) tile.setPixel(x, y, 0x00ABCDEF);  // stale content is replaced
        tile.copyArea(source, o[0], o[1]);
        // Equal file images mean that header, padding and, at 32 bits, the fourth byte of each
        // pixel agree too, not just the colours.
        EXPECT_EQ(tile.toBmp(), expected.toBmp());
      }
    }
  }
}

TEST(BitmapImageCopyArea, FromAnImageWithoutPictureGivesBlack) {
  BitmapImage none;
  BitmapImage tile;
  ASSERT_TRUE(tile.create(2, 2, 24));
  tile.setPixel(1, 1, 0x00FFFFFF);
  tile.copyArea(none, 0, 0);
  EXPECT_EQ(tile.pixel(1, 1), 0u);
  // The tile keeps its own size when the source has none: two rows of 6 bytes padded to 8 give a
  // recorded file size of 70.
  EXPECT_EQ(read32(tile.toBmp(), 2), 54u + 2 * 8);
}

}  // namespace
}  // namespace autoplayer
