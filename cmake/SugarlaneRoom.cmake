# Shared compile flags: warnings are errors everywhere in the project.
add_library(sugarlane_flags INTERFACE)
target_compile_options(sugarlane_flags INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# GCC 12 reports overlapping copies inside std::string at -O2 and above that cannot happen (GCC bug
# 105329); the warning stays on for other compilers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(sugarlane_flags INTERFACE -Wno-restrict)
endif()
target_include_directories(sugarlane_flags INTERFACE ${PROJECT_SOURCE_DIR}/src)

include(${CMAKE_CURRENT_LIST_DIR}/rooms.cmake)

# One static library per room of cmake/rooms.cmake, sugarlane_<room> ("/" as "_"): every source file
# in the room's folders, linking the rooms right below it and the outside libraries in DEPS. Every room
# compiles against all of src/; the room_order test keeps its includes to the rooms it reaches.
function(sugarlane_room room)
  cmake_parse_arguments(ROOM "" "" "DEPS" ${ARGN})
  if(NOT room IN_LIST SUGARLANE_ROOMS)
    message(FATAL_ERROR "${room} is no room of cmake/rooms.cmake")
  endif()
  string(REPLACE "/" "_" name "sugarlane_${room}")
  set(links sugarlane_flags)
  foreach(below IN LISTS SUGARLANE_BELOW_${room})
    string(REPLACE "/" "_" library "sugarlane_${below}")
    list(APPEND links ${library})
  endforeach()
  list(APPEND links ${ROOM_DEPS})
  sugarlane_room_dirs(${room} dirs)
  set(sources "")
  foreach(dir IN LISTS dirs)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${links})
  else()
    # A room that has no code yet still takes its place in the link graph.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${links})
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
