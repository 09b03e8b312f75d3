# Runs the room order check on the small tree beside this file, whose files include across the
# order on purpose, and fails unless the check fails reporting exactly those includes.
#
#   cmake -DCHECK=<cmake/CheckRoomOrder.cmake> -P tests/room_order/ExpectWrongIncludes.cmake
cmake_minimum_required(VERSION 3.25)
set(expected
  "apps/tool/main.cpp:2: apps may not include SDL"
  "src/board/Swap.cpp:5: board may not include shell"
  "src/board/Swap.cpp:6: board may not include ui"
  "src/data/Table.h:4: data may not include SDL"
  "src/extra/Loose.cpp: its folder is in no room of cmake/rooms.cmake"
  "src/platform/Clock.cpp:4: platform may not include platform/sdl"
  "src/platform/sdl/Window.cpp:3: platform/sdl may not include data"
  "src/window/Game.cpp:7: window may not include SDL")

execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${CMAKE_CURRENT_LIST_DIR}" -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with wrong includes")
endif()
string(REPLACE "\n" ";" reported "${err}")
list(FILTER reported INCLUDE REGEX "^(apps|src)/")
if(NOT reported STREQUAL expected)
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  message(FATAL_ERROR "The check reported other includes than the wrong ones; expected:\n  ${expected_lines}")
endif()
