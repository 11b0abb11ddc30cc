// Disk files in a private temporary directory.
#include "inspect/inspect_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace autoplayer {
namespace {

// Runs DiskFiles against the real file system. SetUp makes a randomly named directory before a
// test body starts and TearDown deletes it with its contents, so tests do not see one another's
// files. The fixture itself works on std::filesystem paths and hands DiskFiles plain strings in
// UTF-8.
class Disk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    root = std::filesystem::temp_directory_path() /
           ("autoplayer-inspect-" + std::to_string(random()) + std::to_string(random()));
    ASSERT_TRUE(std::filesystem::create_directory(root));
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  std::string path(const std::string& name) const {
    // u8string() gives UTF-8 on any platform, while string() would use the local code page on
    // Windows and could lose the non-ASCII name.
    const std::u8string text = (root / name).u8string();
    return std::string(text.begin(), text.end());
  }

  std::filesystem::path root;
  DiskFiles files;
};

TEST_F(Disk, MakesNestedDirectoriesAndWritesAndReadsBytes) {
  const std::string directory = path("a/b \xE6\x8A\xA5");  // a non-ASCII name on the way
  ASSERT_TRUE(files.makeDirectory(directory));
  EXPECT_TRUE(files.makeDirectory(directory));                       // already there
  // On Windows a text-mode stream would turn 0x0A into 0x0D 0x0A and stop reading at 0x1A.
  const ByteString bytes = {0, 1, 2, 0x0D, 0x0A, 0x1A, 0xFF, 0x0A};  // binary, not text
  ASSERT_TRUE(files.write(directory, "x.bin", bytes));
  EXPECT_EQ(files.read(directory + "/x.bin"), bytes);

  ASSERT_TRUE(files.write(directory, "x.bin", {7}));  // a shorter file replaces it whole
  EXPECT_EQ(files.read(directory + "/x.bin"), ByteString{7});
}

TEST_F(Disk, WhatCannotBeReadOrMadeSaysSo) {
  EXPECT_EQ(files.read(path("missing.bmp")), std::nullopt);
  EXPECT_EQ(files.read(path("")), std::nullopt);  // a directory
  std::ofstream(root / "plain").put('x');
  EXPECT_FALSE(files.makeDirectory(path("plain")));
  // The parent is a plain file here, so no directory can be made under it.
  EXPECT_FALSE(files.makeDirectory(path("plain/below")));
  EXPECT_FALSE(files.write(path("missing"), "x.bin", {1}));
}

}  // namespace
}  // namespace autoplayer
