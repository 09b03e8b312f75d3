# The rooms of src/ and the way their includes and links may run, written once: every room's library
# links the rooms listed right below it (cmake/SugarlaneRoom.cmake), and the room_order test checks
# every include of src/ and apps/ against the same lists (cmake/CheckRoomOrder.cmake).
#
# A room may include its own headers and those of every room it reaches downward through these
# lists, and nothing else. The programs in apps/ may include every room. SDL's headers are seen by
# the rooms of SUGARLANE_SDL_ROOMS alone.

# Lowest first: a room lists only rooms named before it, so the order has no loops.
set(SUGARLANE_ROOMS platform art platform/sdl data board ui progress play shell window)

# The rooms right below each room.
set(SUGARLANE_BELOW_platform "")
set(SUGARLANE_BELOW_art "")
set(SUGARLANE_BELOW_platform/sdl platform art)
set(SUGARLANE_BELOW_data platform)
set(SUGARLANE_BELOW_board data)
# Panels, screens and their widgets: below play and progress, whose dialogs are panels.
set(SUGARLANE_BELOW_ui data)
set(SUGARLANE_BELOW_progress data ui)
set(SUGARLANE_BELOW_play board progress ui)
set(SUGARLANE_BELOW_shell play art)
set(SUGARLANE_BELOW_window shell platform/sdl)

# A room's folders under src/ when it has more than the one named after it.
set(SUGARLANE_DIRS_platform platform platform/headless platform/local)

set(SUGARLANE_SDL_ROOMS platform/sdl)

# The folders of a room under src/.
function(sugarlane_room_dirs room out)
  if(DEFINED SUGARLANE_DIRS_${room})
    set(${out} ${SUGARLANE_DIRS_${room}} PARENT_SCOPE)
  else()
    set(${out} ${room} PARENT_SCOPE)
  endif()
endfunction()
