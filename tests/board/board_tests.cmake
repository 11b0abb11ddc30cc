target_sources(autoplayer_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bitmap_image_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/capture_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classification_test.cpp)
