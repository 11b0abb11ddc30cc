# Reproducible builds (AUTOPLAYER_REPRODUCIBLE, on in the release preset): the same sources give
# the same executable bytes whichever directories they are checked out and built in, and
# whenever. The release zip is checked that way, built twice in two places.
#
# The source and build directories would otherwise reach the binary through __FILE__ (in
# library headers too) and the object files' names and debug records; they are mapped to
# relative names. The PE header's link time would differ at every link; with
# --no-insert-timestamp it is 0.
add_compile_options(
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
  -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
if(MINGW)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
