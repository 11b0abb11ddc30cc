target_sources(autoplayer_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/classification_bench.cpp)
