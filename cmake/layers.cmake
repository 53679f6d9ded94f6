# One library for each layer, game and content area, from the bottom up, and the two programs.

playhouse_library(platform src/platform HIDES backends)
# At -O2 the compiler would leave its loops over pixels to go one pixel at a time.
# Not -O3, with which GCC 12 crashes on this file under the sanitizers.
set_source_files_properties(src/platform/render/gles/gpu_picture.cpp PROPERTIES COMPILE_OPTIONS -ftree-vectorize)
playhouse_library(shell src/shell USES platform pugixml::pugixml)
playhouse_library(framework src/framework USES shell pugixml::pugixml)
playhouse_library(games_common src/games/common USES framework)
playhouse_library(content_common content/common USES games_common)

playhouse_subfolders(games src/games)
list(REMOVE_ITEM games common)
foreach(game IN LISTS games)
    playhouse_library(game_${game} src/games/${game} USES games_common)
endforeach()

playhouse_subfolders(areas content)
list(REMOVE_ITEM areas common)
foreach(area IN LISTS areas)
    playhouse_library(content_${area} content/${area} USES content_common $<TARGET_NAME_IF_EXISTS:game_${area}>)
endforeach()

list(TRANSFORM games PREPEND game_)
list(TRANSFORM areas PREPEND content_)
playhouse_library(app src/app USES ${areas} content_common ${games} CLI11::CLI11)
playhouse_library(drive tools/drive USES app)

playhouse_program(playhouse SOURCES src/app/main.cpp USES app)
playhouse_program(playhouse-drive SOURCES tools/drive/main.cpp USES drive)
