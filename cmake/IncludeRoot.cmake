# SPDX-License-Identifier: GPL-3.0-or-later
# quillory_include_root(TARGET DIR...): the target and whoever links it include these source
# folders by their paths from the source root ("core/store/Meeting.h"), and no others. A window
# room that includes a room it does not link fails to compile instead of growing a habit.
function(quillory_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(dir ${ARGN})
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
