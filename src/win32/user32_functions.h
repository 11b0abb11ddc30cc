// user32 functions of newer Windows versions, found at run time so that the program still starts
// on a Windows without them.
#pragma once

#include <windows.h>

namespace autoplayer::win32 {

// The user32 function `name` as `Function` (its declared type, e.g. decltype(GetDpiForWindow)),
// or null where this Windows does not have it. Look it up once and keep the pointer.
template <class Function>
Function* optionalUser32Function(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  // GetProcAddress answers one generic function type; going through void (*)(), which GCC takes
  // as "any function", keeps -Wcast-function-type quiet about the cast to the real one.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

}  // namespace autoplayer::win32
