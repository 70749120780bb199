# What `cmake --install` puts on the system besides the viewer itself: the dictionary tool,
# the compiled dictionaries in the data folder, the desktop entry (whose Path= is that folder,
# since the viewer opens its dictionaries by bare name), the icon and the AppStream metadata.
set(ZELVORA_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/zelvora)
set(ZELVORA_DICTIONARY_DIR ${CMAKE_BINARY_DIR}/data CACHE PATH
    "Folder holding the compiled e_g.lib and g_e.lib that the install copies")

configure_file(${CMAKE_CURRENT_LIST_DIR}/org.example.Zelvora.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/org.example.Zelvora.desktop @ONLY)

install(PROGRAMS $<TARGET_FILE:zelvora-dict> DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZELVORA_DICTIONARY_DIR}/e_g.lib ${ZELVORA_DICTIONARY_DIR}/g_e.lib
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zelvora OPTIONAL)
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.example.Zelvora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.example.Zelvora.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/zelvora.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
