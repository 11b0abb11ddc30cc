# The release zip of the Windows program (`cmake --build --preset release`, which
# scripts/package.sh runs): autoplayer.exe, the user guide made from docs/user-guide.txt.in for
# this version, the licence texts of the libraries linked into the .exe, and checksums, written
# to dist/autoplayer-<version>-win64.zip and dist/SHA256SUMS. The version is the project's.
set(AUTOPLAYER_DIST_DIR ${PROJECT_SOURCE_DIR}/dist CACHE PATH "Where the release zip is written")

find_package(Python3 COMPONENTS Interpreter QUIET)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "No Python 3: no release_zip target")
  return()
endif()

# The static runtime (-static, -static-libgcc, -static-libstdc++) links in libstdc++ and libgcc
# (GPL 3 with the GCC Runtime Library Exception), the mingw-w64 CRT and winpthreads, and zlib.
# Their notices come from Debian's packages of them, the ones this build links.
set(autoplayer_release_licenses
  zlib.txt=/usr/share/doc/libz-mingw-w64-dev/copyright
  mingw-w64-runtime.txt=/usr/share/doc/mingw-w64-x86-64-dev/copyright
  gcc-runtime.txt=/usr/share/doc/g++-mingw-w64-x86-64-posix/copyright
  GPL-3.txt=/usr/share/common-licenses/GPL-3)
set(license_arguments)
foreach(license IN LISTS autoplayer_release_licenses)
  list(APPEND license_arguments --license ${license})
endforeach()

add_custom_target(release_zip
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/make-release-zip.py
    --version ${PROJECT_VERSION}
    --exe $<TARGET_FILE:autoplayer>
    --guide ${PROJECT_SOURCE_DIR}/docs/user-guide.txt.in
    ${license_arguments}
    --source-dir ${PROJECT_SOURCE_DIR}
    --out ${AUTOPLAYER_DIST_DIR}
  DEPENDS autoplayer
  VERBATIM)
