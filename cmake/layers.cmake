# Each folder of src/ is one library, a layer. Its headers are included as "<folder>/<name>.h"
# through an include root of the folder's own, which holds one forwarding header per header of
# that folder and nothing else. A library sees its own root and the roots of the libraries it
# links, so an include of a layer it may not use is a compile error ("No such file"), not a
# review comment.
function(autoplayer_layer target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    # Written only when the text changes, so reconfiguring rebuilds nothing.
    file(CONFIGURE OUTPUT ${root}/${folder}/${name} CONTENT "#include \"${header}\"\n")
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  autoplayer_warnings(${target})
endfunction()
