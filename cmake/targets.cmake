# The helpers that every library and program is declared with.

set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <numbers> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view>
    <typeindex> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# A target whose only purpose is to compile HEADERS once, for others to reuse.
function(playhouse_precompiled name)
    cmake_parse_arguments(arg "" "" "HEADERS;USES" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE basics ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

playhouse_precompiled(common_pch HEADERS ${common_headers})

# Every source under a folder, except a program's entry point.
function(playhouse_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The names of the folders directly inside a folder.
function(playhouse_subfolders result folder)
    file(GLOB names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_SOURCE_DIR}/${folder}/*)
    list(FILTER names EXCLUDE REGEX "\\.")
    set(${result} ${names} PARENT_SCOPE)
endfunction()

# A static library of a folder's sources, which passes on what it USES and keeps what it HIDES to
# itself. A folder without sources only passes on.
function(playhouse_library name folder)
    cmake_parse_arguments(arg "" "PCH" "USES;HIDES" PCH common_pch ${ARGN})
    playhouse_sources(sources ${folder})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC basics ${arg_USES} PRIVATE ${arg_HIDES})
        target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
        # Compiling need not wait for the layers below.
        set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE basics ${arg_USES})
    endif()
endfunction()

# An executable in the build folder, beside the baked assets. Skipped when it has no SOURCES.
function(playhouse_program name)
    cmake_parse_arguments(arg "" "PCH" "SOURCES;USES" PCH common_pch ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE basics ${arg_USES})
        target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
        add_dependencies(${name} assets)
    endif()
endfunction()
