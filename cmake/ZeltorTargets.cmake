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

# zk_optimise_in_debug(<target> [MATCHING <regex>...] [OPTIONS <option>...]) compiles the
# target's sources (those whose path matches one of the patterns, or all of them) with
# optimisation in a debug build too, keeping the debug information and, in the sanitize
# build, the sanitizers; OPTIONS are added to those sources' optimised compile.
# It is meant for code every frame spends its time in, or that paints pictures and sounds
# pixel by pixel and sample by sample: unoptimised, it makes the tests that step thousands
# of frames several times slower. Optimising must change no result: no fast-math, and no
# fused multiply-adds, which would round differently from the unoptimised build.
# ZK_OPTIMISE_HOT=OFF leaves them plain, for stepping through them in a debugger.
set(ZK_DEBUG_OPTIMISE "$<$<CONFIG:Debug>:-O2>;$<$<CONFIG:Debug>:-ffp-contract=off>")
function(zk_optimise_in_debug target)
  cmake_parse_arguments(ARG "" "" "MATCHING;OPTIONS" ${ARGN})
  if(NOT ZK_OPTIMISE_HOT)
    return()
  endif()
  set(options ${ZK_DEBUG_OPTIMISE})
  foreach(option IN LISTS ARG_OPTIONS)
    list(APPEND options "$<$<CONFIG:Debug>:${option}>")
  endforeach()
  if(NOT ARG_MATCHING)
    target_compile_options(${target} PRIVATE ${options})
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(chosen)
  foreach(pattern IN LISTS ARG_MATCHING)
    set(found ${sources})
    list(FILTER found INCLUDE REGEX "${pattern}")
    list(APPEND chosen ${found})
  endforeach()
  if(chosen)
    list(REMOVE_DUPLICATES chosen)
    set_source_files_properties(${chosen} TARGET_DIRECTORY ${target}
      PROPERTIES COMPILE_OPTIONS "${options}")
  endif()
endfunction()

# zk_define_source_dir(<target>) gives ZK_SOURCE_DIR, the checkout's absolute path, to the
# target's sources that name it, and to no other: a define on every source would make each
# checkout compile everything anew instead of sharing the compiler cache.
function(zk_define_source_dir target)
  get_target_property(sources ${target} SOURCES)
  set(users)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} hits REGEX "ZK_SOURCE_DIR" LIMIT_COUNT 1)
    if(hits)
      list(APPEND users ${source})
    endif()
  endforeach()
  if(users)
    set_property(SOURCE ${users} TARGET_DIRECTORY ${target} APPEND
      PROPERTY COMPILE_DEFINITIONS "ZK_SOURCE_DIR=\"${CMAKE_SOURCE_DIR}\"")
  endif()
endfunction()
