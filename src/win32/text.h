// UTF-8 inside the program, UTF-16 only at the wide-character Windows calls.
#pragma once

#include <string>

namespace autoplayer::win32 {

std::wstring widen(const std::string& utf8);
std::string narrow(const std::wstring& utf16);
std::string narrow(const wchar_t* utf16, int length);

}  // namespace autoplayer::win32
