# What `cmake --install <build> --prefix P` puts under P: both programs in bin/, the game's data in
# share/sugarlane (where the programs look first, found from their own place), and with the window a
# desktop entry and the icon the build drew.
install(TARGETS sugarlane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${SUGARLANE_INSTALL_DATA_DIR})
if(TARGET sugarlane)
  install(TARGETS sugarlane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/sugarlane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${SUGARLANE_ICON_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
