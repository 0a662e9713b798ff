# Sources are gathered by folder so that a feature adds files without touching the build.
# zk_glob(<out> <dir> [EXCLUDE <regex>...]) collects *.cpp below <dir>.
function(zk_glob out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER found EXCLUDE REGEX "${pattern}")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A static library that exists even while its folder holds no source yet.
function(zk_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
