# Installs the build into a fresh prefix and plays level 1 from there. The data must come from the
# prefix, found beside the program: SUGARLANE_DATA_DIR points at an empty folder, so a program that fell
# back to it, or never got past it to the checkout's assets, has nothing to play with.
#   cmake -DBUILD=<build dir> -DPREFIX=<scratch prefix> -DWINDOW=ON|OFF -P InstallAndPlay.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD PREFIX WINDOW)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the install failed (${status}): ${errors}")
endif()

set(expected bin/sugarlane-cli share/sugarlane/UIPanelType.json share/sugarlane/Data/Level1.csv)
if(WINDOW)
  list(APPEND expected bin/sugarlane share/applications/sugarlane.desktop
       share/icons/hicolor/256x256/apps/sugarlane.png)
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()

if(WINDOW)
  file(STRINGS "${PREFIX}/share/applications/sugarlane.desktop" entry)
  foreach(line "Type=Application" "Exec=sugarlane" "Icon=sugarlane")
    if(NOT line IN_LIST entry)
      message(FATAL_ERROR "the desktop entry lacks the line ${line}")
    endif()
  endforeach()
  file(READ "${PREFIX}/share/icons/hicolor/256x256/apps/sugarlane.png" signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "the icon is no PNG file (starts ${signature})")
  endif()
endif()

set(empty "${PREFIX}/no-data")
file(MAKE_DIRECTORY "${empty}" "${PREFIX}/home")
set(run "${CMAKE_COMMAND}" -E env "SUGARLANE_DATA_DIR=${empty}" "HOME=${PREFIX}/home" "${PREFIX}/bin/sugarlane-cli")

execute_process(COMMAND ${run} where WORKING_DIRECTORY "${PREFIX}" RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "data: ${PREFIX}/share/sugarlane\n")
  message(FATAL_ERROR "the installed program does not use its own data (${status}):\n${out}")
endif()

execute_process(COMMAND ${run} --log-level warn play --level 1 WORKING_DIRECTORY "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT out MATCHES "goals: " OR NOT out MATCHES "result: ")
  message(FATAL_ERROR "level 1 did not play from the install (${status}):\n${out}${errors}")
endif()
