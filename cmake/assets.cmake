# The target `assets`: bakes the drawings and sounds of content/ into <build>/assets, beside the fonts.

set(assets_dir ${PROJECT_BINARY_DIR}/assets)
set(content_dir ${PROJECT_SOURCE_DIR}/content)
set(assets "")

# Adds the rule that makes assets/<name> from a source. In COMMAND, <in> and <out> stand for the two.
function(playhouse_asset name source)
    cmake_parse_arguments(arg "" "" "COMMAND;DEPENDS" ${ARGN})
    set(output ${assets_dir}/${name})
    cmake_path(GET output PARENT_PATH folder)
    list(TRANSFORM arg_COMMAND REPLACE "^<in>$" ${source})
    list(TRANSFORM arg_COMMAND REPLACE "^<out>$" ${output})
    add_custom_command(OUTPUT ${output}
        COMMAND mkdir -p ${folder}
        COMMAND ${arg_COMMAND}
        DEPENDS ${source} ${arg_DEPENDS}
        COMMENT "Baking ${name}" VERBATIM)
    set(assets ${assets} ${output} PARENT_SCOPE)
endfunction()

# Made of only the sources that it needs, so that other changes to the platform bake nothing again.
add_executable(playhouse-pack tools/pack/main.cpp
    src/platform/render/packed_picture.cpp src/platform/render/png.cpp src/platform/store/files.cpp)
target_link_libraries(playhouse-pack PRIVATE basics PkgConfig::PACKING)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB sound_tools CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*)
file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${content_dir}
    ${content_dir}/*.svg ${content_dir}/*.abc ${content_dir}/*.sox)
foreach(source IN LISTS sources)
    if(source MATCHES "^([^/]+)/art/(.+)\\.svg$")
        # The PNG is a step on the way, and is not installed. A sheet's grid moves from its name into the file.
        set(drawing ${CMAKE_MATCH_1}/${CMAKE_MATCH_2})
        string(REGEX REPLACE "\\.[0-9]+x[0-9]+$" "" picture ${drawing})
        playhouse_asset(${drawing}.png ${content_dir}/${source} COMMAND ${RSVG_CONVERT} --output <out> <in>)
        playhouse_asset(${picture}.picture ${assets_dir}/${drawing}.png
            COMMAND playhouse-pack <in> <out> DEPENDS playhouse-pack)
        if(drawing MATCHES "^(.+)/([^/]+)\\.([0-9]+x[0-9]+)$")
            list(APPEND sheet_folders ${CMAKE_MATCH_1})
            list(APPEND sheets "${CMAKE_MATCH_1}/${CMAKE_MATCH_2} ${CMAKE_MATCH_3}")
        endif()
    elseif(source MATCHES "^([^/]+)/sound/(.+)\\.(abc|sox)$")
        playhouse_asset(${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.wav ${content_dir}/${source}
            COMMAND ${PROJECT_SOURCE_DIR}/tools/bake/sound.sh <in> <out> DEPENDS ${sound_tools})
    endif()
endforeach()

# Each folder lists its sheets' grids, "stickers 4x2" a line, so that a sheet whose picture is lost or broken
# still has its cells. Each list is written only when it changes.
list(REMOVE_DUPLICATES sheet_folders)
set(sheet_lists "")
foreach(folder IN LISTS sheet_folders)
    set(lines "")
    foreach(sheet IN LISTS sheets)
        string(REGEX MATCH "^(.+)/([^/]+)$" ignored "${sheet}")
        if(CMAKE_MATCH_1 STREQUAL folder)
            string(APPEND lines "${CMAKE_MATCH_2}\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${assets_dir}/${folder}/sheets.txt CONTENT "${lines}" @ONLY)
    list(APPEND sheet_lists ${assets_dir}/${folder}/sheets.txt)
endforeach()

find_file(LATIN_FONT Quicksand-Bold.ttf PATH_SUFFIXES share/fonts/truetype/quicksand REQUIRED)
find_file(CHINESE_FONT wqy-microhei.ttc PATH_SUFFIXES share/fonts/truetype/wqy REQUIRED)
playhouse_asset(fonts/latin.ttf ${LATIN_FONT} COMMAND cp <in> <out>)
playhouse_asset(fonts/chinese.ttc ${CHINESE_FONT} COMMAND cp <in> <out>)

add_custom_target(assets ALL DEPENDS ${assets})

# Removing a source configures the build again; what was baked from it must not linger and hide the loss.
file(GLOB_RECURSE stale ${assets_dir}/*)
list(REMOVE_ITEM stale ${assets} ${sheet_lists})
if(stale)
    file(REMOVE ${stale})
endif()
