// UTF-8 <-> UTF-16 conversion with the system's converters.
#include "win32/text.h"

#include <windows.h>

namespace autoplayer::win32 {

// Converts in two passes: the first call has no buffer and only counts UTF-16 units, the second
// fills a string of that size. "é" is 2 bytes and becomes 1 unit.
std::wstring widen(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  // With an explicit length the count includes no terminator, so the result carries no stray
  // trailing null.
  const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  if (wide <= 0) return {};
  std::wstring out(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), wide);
  return out;
}

// `length` counts UTF-16 units, not bytes, and the text needs no terminator.
std::string narrow(const wchar_t* utf16, int length) {
  if (utf16 == nullptr || length <= 0) return {};
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16, length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16, length, out.data(), bytes, nullptr, nullptr);
  return out;
}

std::string narrow(const std::wstring& utf16) {
  return narrow(utf16.data(), static_cast<int>(utf16.size()));
}

}  // namespace autoplayer::win32
