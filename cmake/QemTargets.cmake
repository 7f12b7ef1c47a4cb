# One way to declare the suite's libraries, programs, tests and benchmarks, so that
# warnings, precompiled headers and test registration stay the same everywhere.

set(QEM_WARNINGS -Wall -Wextra -Wpedantic)
if(QEM_WERROR)
  list(APPEND QEM_WARNINGS -Werror)
endif()

set(QEM_PCH_STD <algorithm> <chrono> <cstdint> <filesystem> <functional> <map> <memory>
                <optional> <string> <string_view> <unordered_map> <vector>)

# Unity builds cut the build time about threefold; names in anonymous namespaces must
# therefore be unique within a target.
option(QEM_UNITY_BUILD "Compile each target's sources in batches" ON)

function(_qem_common target)
  target_compile_options(${target} PRIVATE ${QEM_WARNINGS})
  target_precompile_headers(${target} PRIVATE ${QEM_PCH_STD})
  set_target_properties(${target} PROPERTIES AUTOMOC ON UNITY_BUILD ${QEM_UNITY_BUILD})
endfunction()

# qem_library(name SOURCES ... DEPS ...): a static library whose folder is its include root
# Headers are included from the repository root ("platform/paths/paths.h").
function(qem_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  _qem_common(${name})
endfunction()

# qem_program(name SOURCES ... DEPS ...)
function(qem_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  _qem_common(${name})
endfunction()

# qem_test(name SOURCES ... DEPS ...): one GoogleTest executable, one CTest entry.
# Tests run offscreen, with no display and no sound.
function(qem_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  _qem_common(${name})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QEM_TEST_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# qem_benchmark(name SOURCES ... DEPS ...): built with the suite, never run by ctest.
function(qem_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    message(STATUS "Google Benchmark not found: ${name} is not built")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  _qem_common(${name})
endfunction()

# qem_compile_fail_test(name SOURCE file DEPS ... EXPECT regex): a source that compiles as it
# stands and must fail to compile with QEM_COMPILE_FAIL defined, with a message matching EXPECT
# (so the test passes only for the failure it names). The failing build runs when the test runs.
function(qem_compile_fail_test name)
  cmake_parse_arguments(ARG "" "SOURCE;EXPECT" "DEPS" ${ARGN})
  add_library(${name}_compiles OBJECT ${ARG_SOURCE})
  target_link_libraries(${name}_compiles PRIVATE ${ARG_DEPS})
  add_library(${name}_fails OBJECT EXCLUDE_FROM_ALL ${ARG_SOURCE})
  target_link_libraries(${name}_fails PRIVATE ${ARG_DEPS})
  target_compile_definitions(${name}_fails PRIVATE QEM_COMPILE_FAIL)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${name}_fails)
  # Builds in one tree take turns.
  set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${ARG_EXPECT}" RESOURCE_LOCK build_tree)
endfunction()
