# The three kinds of target: layers, programs and test programs.

# precompile(<target> <header>...)
# A precompiled header is never the same twice, so ccache is given what it was made from to tell it by.
function(precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION}")
endfunction()

# Holds the precompiled standard headers that every layer reuses.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
set(STANDARD_HEADERS <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt Threads::Threads)
precompile(precompiled ${STANDARD_HEADERS})

# add_layer(<folder> [USES <folder>...] [PRIVATE <library>...] [EXCLUDE <folder>])
# Makes one library of the sources below a folder, named after it with "_" for "/". A Main.cpp belongs to a program.
function(add_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "USES;PRIVATE")
    string(REPLACE "/" "_" name ${folder})
    string(REPLACE "/" "_" used "${arg_USES}")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "/${arg_EXCLUDE}/")
    endif()

    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${used} fmt::fmt Threads::Threads PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)

    set(visible ${folder})
    foreach(other IN LISTS used)
        get_target_property(inherited ${other} VISIBLE_LAYERS)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${name} PROPERTIES VISIBLE_LAYERS "${visible}")
    list(JOIN visible " " row)
    set_property(GLOBAL APPEND_STRING PROPERTY LAYER_TABLE "${row}\n")
endfunction()

# add_program(<name> <folder> <library>...) makes a program of <folder>/Main.cpp.
function(add_program name folder)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/Main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# Optimising the tests themselves would only make the build slower.
set(TEST_OPTIMISATION $<$<CONFIG:Release>:-O0>)

# add_tests(<folder> <library>...) makes one test program of tests/<folder>. CTest runs each test in its own process.
include(GoogleTest)
function(add_tests folder)
    string(REPLACE "/" "-" name "test-${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    add_executable(${name} ${sources} $<TARGET_OBJECTS:test_main>)
    target_link_libraries(${name} PRIVATE test_support ${ARGN})
    target_precompile_headers(${name} REUSE_FROM test_main)
    target_compile_options(${name} PRIVATE ${TEST_OPTIMISATION})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 900 LABELS ${folder})
endfunction()
