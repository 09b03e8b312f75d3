# Shared compile flags: warnings are errors everywhere in the project.
add_library(sugarlane_flags INTERFACE)
target_compile_options(sugarlane_flags INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# GCC 12 reports overlapping copies inside std::string at -O2 and above that cannot happen (GCC bug
# 105329); the warning stays on for other compilers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(sugarlane_flags INTERFACE -Wno-restrict)
endif()
target_include_directories(sugarlane_flags INTERFACE ${PROJECT_SOURCE_DIR}/src)

# One static library per room, built from every source file in the listed folders. The link graph
# enforces the layering: a room sees only the headers of the rooms it links.
function(sugarlane_room name)
  cmake_parse_arguments(ROOM "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ROOM_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC sugarlane_flags ${ROOM_DEPS})
  else()
    # A room that has no code yet still takes its place in the link graph.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE sugarlane_flags ${ROOM_DEPS})
  endif()
endfunction()

# One test program per room; every TEST becomes its own CTest entry.
function(sugarlane_room_tests name)
  cmake_parse_arguments(T "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS T_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  # The shared main fails a test during which a timed sequence threw (tests/support).
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest sugarlane_test_support GTest::gmock)
  target_compile_definitions(${name} PRIVATE SUGARLANE_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/assets"
                                             SUGARLANE_TEST_BINARY="$<TARGET_FILE:${name}>")
  # Window tests choose SDL's headless drivers themselves (tests/sdl_support/HeadlessDrivers.cpp).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
