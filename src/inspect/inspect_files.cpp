// Disk files. Paths go through std::u8string, so that on Windows a UTF-8 name reaches the wide
// file calls intact instead of passing through the ANSI code page.
#include "inspect/inspect_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace autoplayer {
namespace {

std::filesystem::path pathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// A snapshot is a few megabytes; anything far larger is not one, and reading it all in would
// only exhaust memory before the loader refuses it.
constexpr std::uintmax_t kLargestRead = 512u << 20;

}  // namespace

bool DiskFiles::makeDirectory(const std::string& directory) {
  std::error_code error;
  const std::filesystem::path path = pathOf(directory);
  std::filesystem::create_directories(path, error);
  return std::filesystem::is_directory(path, error);
}

bool DiskFiles::write(const std::string& directory, const std::string& name,
                      const ByteString& bytes) {
  std::ofstream out(pathOf(directory) / pathOf(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

std::optional<ByteString> DiskFiles::read(const std::string& path) {
  std::error_code error;
  const std::filesystem::path file = pathOf(path);
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestRead) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  ByteString bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace autoplayer
