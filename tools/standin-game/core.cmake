# The stand-in game's portable core, shared by the game and its tests. Included from both
# this directory's CMakeLists.txt and tests/CMakeLists.txt, whichever comes first defines it.
if(NOT TARGET standin_game_core)
  add_library(standin_game_core STATIC
    ${CMAKE_CURRENT_LIST_DIR}/background.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_generator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_session.cpp
    ${CMAKE_CURRENT_LIST_DIR}/geometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/link_rule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/options.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pixel_font.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rearrange.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tile_art.cpp)
  target_include_directories(standin_game_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_compile_features(standin_game_core PUBLIC cxx_std_20)
  if(MSVC)
    target_compile_options(standin_game_core PRIVATE /W4)
  else()
    target_compile_options(standin_game_core PRIVATE -Wall -Wextra -Wpedantic)
  endif()
endif()
