# One function per kind of target, so that flags cannot drift between them.

set(DXFCUT_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
# GCC 12 at -O3 takes some std::string concatenations ("(" + text) for overlapping copies inside
# libstdc++'s inlined memcpy (a known false -Wrestrict of that compiler, gone in GCC 13); -O2 builds keep
# the warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND DXFCUT_WARNINGS $<$<CONFIG:Release>:-Wno-restrict>)
endif()
if(DXFCUT_WERROR)
    list(APPEND DXFCUT_WARNINGS -Werror)
endif()

# The test programs themselves compile unoptimised: their code is assertions and fixtures, and the libraries they
# link keep the build's own optimisation. This halves the longest part of `make test` on a machine of two cores.
# Line tables stay in the sanitizer build, whose reports name lines.
set(DXFCUT_TEST_FLAGS $<$<CONFIG:RelWithDebInfo>:-O0> $<$<CONFIG:RelWithDebInfo>:-g0> $<$<CONFIG:Debug>:-g1>)
# With the tests' precompiled headers GCC 12 inlines more of std::string and takes a concatenation on a literal
# (std::string(folder) + "/" + name) for a copy out of bounds: the false -Warray-bounds and
# -Wstringop-overflow of that compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND DXFCUT_TEST_FLAGS -Wno-array-bounds -Wno-stringop-overflow)
endif()

# dxfcut_library(NAME SOURCES ... DEPENDS ...): a logic library on the standard library only.
function(dxfcut_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${DXFCUT_WARNINGS})
    # Under the sanitizers the logic runs the whole test suite a second time: optimised lightly it runs it
    # in less than half the time, and the reports still name their lines.
    if(DXFCUT_SANITIZE)
        target_compile_options(${name} PRIVATE -O1)
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# A test case that hangs (a read from a FIFO or an endless device that is no longer refused) fails after
# this many seconds instead of holding the run; the slowest cases take about 20 s under ASan.
set(DXFCUT_TEST_TIMEOUT 300)

# Every test file parses GoogleTest and much of the standard library before its first case: parsed once per test
# program instead, which takes about a quarter off the compiling of a program of many files. A program of a few
# files compiles quicker without: the header itself costs as much as four files.
set(DXFCUT_TEST_HEADERS <gtest/gtest.h> <algorithm> <cmath> <functional> <map> <optional> <sstream> <string>
    <string_view> <vector>)

# dxfcut_gtest(NAME SOURCES ... DEPENDS ... [RESOURCE_LOCK NAME]): one GoogleTest program, its cases
# registered with CTest. Cases that share a RESOURCE_LOCK never run at the same time (pseudo-terminals: a
# number one test frees may be handed to another before the first one's lock file is gone).
function(dxfcut_gtest name)
    cmake_parse_arguments(ARG "" "RESOURCE_LOCK" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${DXFCUT_WARNINGS} ${DXFCUT_TEST_FLAGS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
    list(LENGTH ARG_SOURCES sourceCount)
    if(sourceCount GREATER_EQUAL 7)
        target_precompile_headers(${name} PRIVATE ${DXFCUT_TEST_HEADERS})
    endif()
    target_compile_definitions(${name} PRIVATE
        DXFCUT_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples"
        DXFCUT_GOLDEN_DIR="${PROJECT_SOURCE_DIR}/tests/golden"
        DXFCUT_CORPUS_DIR="${DXFCUT_CORPUS_AVAILABLE_DIR}")
    if(ARG_RESOURCE_LOCK)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
            PROPERTIES RESOURCE_LOCK ${ARG_RESOURCE_LOCK} TIMEOUT ${DXFCUT_TEST_TIMEOUT})
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${DXFCUT_TEST_TIMEOUT})
    endif()
endfunction()

# dxfcut_qt_library(NAME SOURCES ... DEPENDS ...): windows and platform adapters on Qt Widgets.
function(dxfcut_qt_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${DXFCUT_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} Qt6::Widgets)
endfunction()

# dxfcut_qtest(NAME SOURCE DEPENDS ...): one QtTest program, run by CTest on the offscreen platform.
function(dxfcut_qtest name source)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    add_executable(${name} ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_compile_options(${name} PRIVATE ${DXFCUT_WARNINGS} ${DXFCUT_TEST_FLAGS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
