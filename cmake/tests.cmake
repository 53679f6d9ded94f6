# Each folder tests/<label>/ is the program <label>_tests, whose tests carry that ctest label.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

add_library(testing INTERFACE)
target_link_libraries(testing INTERFACE GTest::gmock GTest::gtest)
# Tests run in the build folder. Paths relative to it let separate checkouts share compiled tests.
file(RELATIVE_PATH test_data ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/tests/data)
target_compile_definitions(testing INTERFACE PLAYHOUSE_SHOTS_DIR="shots" PLAYHOUSE_TEST_DATA="${test_data}")
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/shots)

playhouse_precompiled(test_pch HEADERS ${common_headers} <gmock/gmock.h> <gtest/gtest.h> USES GTest::gmock)

playhouse_library(test_support tests/support USES drive testing PCH test_pch)
add_library(test_main OBJECT tests/main.cpp)
target_link_libraries(test_main PRIVATE basics testing)
target_precompile_headers(test_main REUSE_FROM test_pch)

# Labels that need less than the whole game, and of tests/support/ only headers.
set(platform_tests_use platform)
set(paint_tests_use framework)

playhouse_subfolders(labels tests)
list(REMOVE_ITEM labels support data)
foreach(label IN LISTS labels)
    if(NOT DEFINED ${label}_tests_use)
        set(${label}_tests_use test_support)
    endif()
    playhouse_program(${label}_tests SOURCES tests/${label}/*.cpp
        USES test_main testing ${${label}_tests_use} PCH test_pch)
    if(TARGET ${label}_tests)
        gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
            PROPERTIES LABELS ${label} TIMEOUT 1800)
    endif()
endforeach()

# These run the programs themselves, and install the game.
add_dependencies(app_tests playhouse playhouse-drive desktop_icon)

playhouse_program(playhouse-bench SOURCES bench/*.cpp USES test_support backends benchmark::benchmark_main PCH test_pch)
