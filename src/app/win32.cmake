# The Windows program: a tiny entry point over the libraries, with its manifest, icon and version.

# Resources are compiled apart so that the C++ warning flags never reach the resource compiler.
add_library(autoplayer_resources OBJECT resources/autoplayer.rc)
configure_file(resources/version.h.in ${CMAKE_CURRENT_BINARY_DIR}/autoplayer_version.h @ONLY)
target_include_directories(autoplayer_resources PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
set_property(SOURCE resources/autoplayer.rc APPEND PROPERTY OBJECT_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/autoplayer.manifest
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/autoplayer.ico)

add_executable(autoplayer WIN32 main.cpp $<TARGET_OBJECTS:autoplayer_resources>)
target_link_libraries(autoplayer PRIVATE autoplayer_win32 autoplayer_core)
autoplayer_warnings(autoplayer)
if(MINGW)
  # wWinMain as the entry point.
  target_link_options(autoplayer PRIVATE -municode)
endif()
if(MSVC)
  # The manifest is embedded from the .rc; the linker must not add a second one with the same id.
  target_link_options(autoplayer PRIVATE /MANIFEST:NO)
endif()
