# The system's libraries; packages.txt names their Debian packages.

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(MEDIA REQUIRED sdl2 libpng liblz4 SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(PACKING REQUIRED IMPORTED_TARGET libpng liblz4)

# What only the platform layer may use. SDL's own compiler flags are left out: they are not needed,
# and would make the shared precompiled header unusable.
add_library(backends INTERFACE)
target_include_directories(backends SYSTEM INTERFACE ${MEDIA_INCLUDE_DIRS})
target_link_libraries(backends INTERFACE ${MEDIA_LINK_LIBRARIES} box2d::box2d SQLite::SQLite3)

# What every source may use.
add_library(basics INTERFACE)
target_include_directories(basics INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(basics INTERFACE fmt::fmt glm::glm)
