# One way to declare the suite's libraries, programs, tests and benchmarks, so that
# warnings, moc and test registration stay the same everywhere.

set(QEM_WARNINGS -Wall -Wextra -Wpedantic)
if(QEM_WERROR)
  list(APPEND QEM_WARNINGS -Werror)
endif()
# GCC 12.0 to 12.2 warn falsely of overlapping, out-of-bounds and oversized copies and of
# uninitialised members in the std::string, std::vector, std::optional and std::variant code they
# inline when optimising.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 12.3
   AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.0)
  list(APPEND QEM_WARNINGS "$<$<NOT:$<CONFIG:Debug>>:-Wno-restrict;-Wno-array-bounds;-Wno-stringop-overread;-Wno-stringop-overflow;-Wno-maybe-uninitialized>")
endif()

# Unity builds cut the build time about threefold; names in anonymous namespaces must
# therefore be unique within a target.
option(QEM_UNITY_BUILD "Compile each target's sources in batches" ON)

# No precompiled headers: with unity batches and ccache they cost more than they save
# (docs/design.md, "The build"). moc runs only for a target that names Qt among its DEPS.
function(_qem_common target deps)
  target_compile_options(${target} PRIVATE ${QEM_WARNINGS})
  list(FILTER deps INCLUDE REGEX "^Qt6::")
  if(deps)
    set(uses_qt ON)
  else()
    set(uses_qt OFF)
  endif()
  set_target_properties(${target} PROPERTIES AUTOMOC ${uses_qt} UNITY_BUILD ${QEM_UNITY_BUILD})
endfunction()

# qem_library(name SOURCES ... DEPS ...): a static library whose folder is its include root
# Headers are included from the repository root ("platform/paths/paths.h").
function(qem_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  _qem_common(${name} "${ARG_DEPS}")
endfunction()

# qem_program(name SOURCES ... DEPS ...)
function(qem_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  _qem_common(${name} "${ARG_DEPS}")
endfunction()

# qem_test(name SOURCES ... DEPS ...): one GoogleTest executable, one CTest entry.
# Tests run offscreen, with no display and no sound.
function(qem_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  _qem_common(${name} "${ARG_DEPS}")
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
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  _qem_common(${name} "${ARG_DEPS}")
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
