// Prints the version resource of a Windows program as Windows itself reads it for the file's
// Properties (GetFileVersionInfoW, VerQueryValueW), one "name value" line each:
//   fixed-file-version 1.1.0.0
//   fixed-product-version 1.1.0.0
//   FileVersion 1.1.0.0            (and the other string values below, in the first language
//   ...                             the resource lists)
// Exit status 1 when the file has no version resource. Used by scripts/check-package.sh on the
// released autoplayer.exe.
//
//   file_version.exe PROGRAM.exe
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string narrow(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  out.pop_back();
  return out;
}

std::string fourParts(DWORD high, DWORD low) {
  return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
         std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: file_version.exe PROGRAM.exe\n", stderr);
    return 2;
  }
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
  if (size == 0) {
    std::fputs("no version resource\n", stderr);
    return 1;
  }
  std::vector<unsigned char> data(size);
  if (!GetFileVersionInfoW(argv[1], 0, size, data.data())) {
    std::fputs("GetFileVersionInfoW failed\n", stderr);
    return 1;
  }

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
      length < sizeof(VS_FIXEDFILEINFO) || fixed->dwSignature != 0xFEEF04BD) {
    std::fputs("no fixed version information\n", stderr);
    return 1;
  }
  std::printf("fixed-file-version %s\n",
              fourParts(fixed->dwFileVersionMS, fixed->dwFileVersionLS).c_str());
  std::printf("fixed-product-version %s\n",
              fourParts(fixed->dwProductVersionMS, fixed->dwProductVersionLS).c_str());

  struct Translation {
    WORD language;
    WORD codePage;
  }* translations = nullptr;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translations), &length) ||
      length < sizeof(Translation)) {
    std::fputs("no translation table\n", stderr);
    return 1;
  }
  wchar_t block[64];
  for (const wchar_t* name : {L"FileVersion", L"ProductVersion", L"ProductName", L"FileDescription",
                              L"OriginalFilename", L"InternalName"}) {
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translations[0].language,
             translations[0].codePage, name);
    wchar_t* value = nullptr;
    if (VerQueryValueW(data.data(), block, reinterpret_cast<void**>(&value), &length) && length > 0)
      std::printf("%s %s\n", narrow(name).c_str(), narrow(value).c_str());
  }
  return 0;
}
