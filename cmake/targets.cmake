# One precompiled header for every target: the JSON library and the standard headers that most
# files include through the engine's core headers. Compiled once (mg_pch) and reused by each
# folder's library and test program, so that no file parses nlohmann-json itself. With ccache the
# header is cached too, which needs the sloppiness below.
option(MG_PCH "Compile the JSON and standard headers once, as a precompiled header" ON)
if(MG_PCH)
  add_library(mg_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
  target_link_libraries(mg_pch PUBLIC nlohmann_json::nlohmann_json)
  target_precompile_headers(mg_pch PRIVATE
    <nlohmann/json.hpp> <algorithm> <chrono> <filesystem> <functional> <map> <memory> <optional>
    <string> <string_view> <unordered_map> <vector>)
endif()

function(mg_use_pch name)
  if(MG_PCH)
    target_precompile_headers(${name} REUSE_FROM mg_pch)
  endif()
endfunction()

# mg_library(NAME SOURCES ... DEPS ... [NO_PCH]): a static library for one folder; its headers are
# included from the repository root ("engine/core/world.h"). NO_PCH: for a library compiled with
# definitions of its own (SDL's), which the shared precompiled header was not built with.
function(mg_library name)
  cmake_parse_arguments(A "NO_PCH" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  if(NOT A_NO_PCH)
    mg_use_pch(${name})
  endif()
endfunction()

# mg_tests(NAME SOURCES ... DEPS ...): one GoogleTest program for a folder's *_test.cpp files.
# Tests run from the repository root so they find scenes/, assets/ and config/. LOCKS names
# resources the tests must not share with other tests running at the same time (a virtual display).
# NO_PCH as for mg_library.
function(mg_tests name)
  cmake_parse_arguments(A "NO_PCH" "" "SOURCES;DEPS;LOCKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(NOT A_NO_PCH)
    mg_use_pch(${name})
  endif()
  set(props ENVIRONMENT "MG_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(A_LOCKS)
    list(APPEND props RESOURCE_LOCK "${A_LOCKS}")
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# mg_folder(NAME DEPS ... TESTDEPS ...): a game folder. Every .cpp below it but the tests is the
# library; its *_test.cpp files form one test program linking the library, the headless harness
# (engine_testing) and TESTDEPS. A subfolder
# with a CMakeLists.txt of its own is a target of its own and left out.
function(mg_folder name)
  cmake_parse_arguments(A "" "" "DEPS;TESTDEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list ${own_lists})
    get_filename_component(dir ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
    list(FILTER tests EXCLUDE REGEX "^${dir}/")
  endforeach()
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  mg_library(${name} SOURCES ${sources} DEPS ${A_DEPS})
  if(tests)
    mg_tests(${name}_tests SOURCES ${tests} DEPS ${name} engine_testing ${A_TESTDEPS})
  endif()
endfunction()
