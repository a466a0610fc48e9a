# How a folder becomes a target.

# Everything that the editor needs in order to run lands here.
set(QUORVANE_APP_DIR ${PROJECT_BINARY_DIR}/app)

# Sets `variable` to the sources and headers in the given folders and below them.
function(quorvane_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
  list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${sources} ${headers})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Makes a library of the current folder. Its headers are included as "<folder>/<header>", through a
# link that only the targets that depend on it can see: an include against the layering fails.
function(quorvane_library target type)
  quorvane_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${target} ${type} ${sources})

  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(view ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${view})

  if(type STREQUAL SHARED)
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${QUORVANE_APP_DIR})
  endif()
endfunction()
