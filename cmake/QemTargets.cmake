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
# Sixteen sources a batch: fewer batches than CMake's eight, so less of the headers is parsed
# again; larger batches cost more than they save. Names in anonymous namespaces must be unique
# within a target.
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

# The standard library's, Qt's and GoogleTest's headers are parsed once for the whole build: a few
# shared precompiled headers (qem_pch_<kind>, made by qem_precompiled_headers()) that every target
# reuses, picked by whether it names Qt among its DEPS and whether it is test code. GCC takes a
# precompiled header only when the macros and code-generation flags it was made with are set where
# it is used (-fPIC comes with Qt6::Core); -Winvalid-pch makes a refused one a warning, so a
# -Werror build stops instead of quietly parsing everything again (docs/design.md, "The build").
option(QEM_PRECOMPILED_HEADERS "Reuse shared precompiled headers for the standard library, Qt and GoogleTest" ON)
set(QEM_PCH_STANDARD
  <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <exception> <filesystem> <functional> <map>
  <memory> <optional> <set> <stdexcept> <string> <string_view> <system_error> <utility> <vector>)
set(QEM_PCH_QT
  <QObject> <QString> <QTimer> <QCoreApplication> <QApplication> <QWidget> <QDialog> <QLabel>
  <QPushButton> <QLineEdit> <QVBoxLayout> <QHBoxLayout> <QFormLayout> <QKeyEvent> <QTableView>)
set(QEM_PCH_TEST <gtest/gtest.h>)

function(_qem_pch_holder kind)
  set(target qem_pch_${kind})
  set(source ${CMAKE_BINARY_DIR}/qem_pch/${kind}.cpp)
  file(WRITE ${source} "")
  add_library(${target} OBJECT ${source})
  target_compile_options(${target} PRIVATE ${QEM_WARNINGS})
  # Without a time stamp in it, a header made again from the same sources is the same file, so the
  # compiler cache still serves every compile that uses it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

# Makes the shared precompiled headers and gives each of the suite's targets the one of its kind:
# with Qt when its libraries reach Qt (whose -fPIC the header must share), with GoogleTest when they
# reach GoogleTest. Called once every target is declared. The Qt ones take Qt Gui's and Widgets'
# include folders without their macros, so that a target that links Qt Core alone can reuse them.
function(qem_precompiled_headers)
  if(NOT QEM_PRECOMPILED_HEADERS)
    return()
  endif()
  _qem_pch_holder(standard ${QEM_PCH_STANDARD})
  _qem_pch_holder(test ${QEM_PCH_STANDARD} ${QEM_PCH_TEST})
  _qem_pch_holder(qt ${QEM_PCH_STANDARD} ${QEM_PCH_QT})
  _qem_pch_holder(qt_test ${QEM_PCH_STANDARD} ${QEM_PCH_QT} ${QEM_PCH_TEST})
  foreach(target qem_pch_test qem_pch_qt_test)
    target_link_libraries(${target} PRIVATE GTest::gtest)
  endforeach()
  foreach(target qem_pch_qt qem_pch_qt_test)
    target_link_libraries(${target} PRIVATE Qt6::Core)
    target_include_directories(${target} PRIVATE
      $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
      $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  get_property(targets GLOBAL PROPERTY QEM_TARGETS)
  foreach(target ${targets})
    get_target_property(deps ${target} LINK_LIBRARIES)
    _qem_reaches(reaches_qt "^Qt6::" "${deps}")
    _qem_reaches(reaches_gtest "^GTest::" "${deps}")
    set(kind)
    if(reaches_qt)
      list(APPEND kind qt)
    endif()
    if(reaches_gtest)
      list(APPEND kind test)
    endif()
    if(NOT kind)
      set(kind standard)
    endif()
    list(JOIN kind _ kind)
    target_precompile_headers(${target} REUSE_FROM qem_pch_${kind})
  endforeach()
endfunction()

# Whether `deps` reach a target whose name matches `pattern`, through the libraries they link.
function(_qem_reaches out pattern deps)
  set(seen)
  set(queue ${deps})
  while(queue)
    list(POP_FRONT queue dep)
    if(dep IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${dep})
    if(dep MATCHES "${pattern}")
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${dep})
      get_target_property(aliased ${dep} ALIASED_TARGET)
      if(aliased)
        list(APPEND queue ${aliased})
      endif()
      get_target_property(linked ${dep} INTERFACE_LINK_LIBRARIES)
      if(linked)
        list(APPEND queue ${linked})
      endif()
    endif()
  endwhile()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# Whether a source of the target, or the header of the same name beside it, declares a Qt
# meta-object: what moc would find there. A target without one needs no moc step at all.
function(_qem_declares_meta_objects target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE path)
    cmake_path(REPLACE_EXTENSION path LAST_ONLY ".h" OUTPUT_VARIABLE header)
    foreach(file IN ITEMS ${path} ${header})
      if(EXISTS ${file})
        file(STRINGS ${file} declared REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(declared)
          set(${out} ON PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# Warnings, moc (only for a target that names Qt6:: among its DEPS and declares a meta-object) and
# unity batches; the target is listed for its precompiled header.
function(_qem_common target deps)
  target_compile_options(${target} PRIVATE ${QEM_WARNINGS})
  set(qt_deps ${deps})
  list(FILTER qt_deps INCLUDE REGEX "^Qt6::")
  set(runs_moc OFF)
  if(qt_deps)
    _qem_declares_meta_objects(${target} runs_moc)
  endif()
  set_target_properties(${target} PROPERTIES AUTOMOC ${runs_moc} UNITY_BUILD ${QEM_UNITY_BUILD})
  set_property(GLOBAL APPEND PROPERTY QEM_TARGETS ${target})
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
  # Whether it uses test stations is known once every target is defined (a deferred call reads
  # its arguments when it runs, so they are written in now).
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _qem_server_pass [[${name}]] [[${ARG_TIMEOUT}]])")
endfunction()

# Whether the target links the test station library, directly or through others.
function(_qem_links_station target result)
  set(found FALSE)
  set(pending ${target})
  set(seen)
  while(pending AND NOT found)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current STREQUAL "qem_testing_station")
      set(found TRUE)
    endif()
    get_target_property(links ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
      if(link AND NOT link MATCHES "^\\$<")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# The server pass: a test program whose stations keep tables runs again with every test station's
# tables on the private PostgreSQL server (label "server"; `ctest -LE server` leaves it out).
function(_qem_server_pass name timeout)
  _qem_links_station(${name} uses_stations)
  if(NOT uses_stations)
    return()
  endif()
  get_target_property(folder ${name} BINARY_DIR)
  add_test(NAME ${name}_on_server COMMAND ${name} WORKING_DIRECTORY ${folder})
  set_tests_properties(${name}_on_server PROPERTIES TIMEOUT ${timeout} LABELS server
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QEM_TEST_BINARY_DIR=${CMAKE_BINARY_DIR};QEM_TEST_STATIONS_ON_SERVER=1")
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
