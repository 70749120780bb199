# What `cmake --install` puts on the system besides the viewer itself: the dictionary tool,
# the compiled dictionaries in the data folder, the desktop entry (whose Path= is that folder,
# since the viewer opens its dictionaries by bare name), the icon, the AppStream metadata and
# the manual pages.
#
# With ZELVORA_DEB the install is the Debian package's: the dictionaries are not installed but
# compiled on the machine into /var/lib/zelvora by the package's scripts, so the desktop entry
# starts the viewer there, and the package's documentation files are added.
option(ZELVORA_DEB "Install for the Debian package (make deb): dictionaries compiled at install" OFF)
if(ZELVORA_DEB)
  set(ZELVORA_DATA_DIR /var/lib/zelvora)
else()
  set(ZELVORA_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/zelvora)
endif()
set(ZELVORA_DICTIONARY_DIR ${CMAKE_BINARY_DIR}/data CACHE PATH
    "Folder holding the compiled e_g.lib and g_e.lib that the install copies")

configure_file(${CMAKE_CURRENT_LIST_DIR}/org.example.Zelvora.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/org.example.Zelvora.desktop @ONLY)

install(TARGETS zelvora-dict RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(NOT ZELVORA_DEB)
  install(FILES ${ZELVORA_DICTIONARY_DIR}/e_g.lib ${ZELVORA_DICTIONARY_DIR}/g_e.lib
          DESTINATION ${CMAKE_INSTALL_DATADIR}/zelvora OPTIONAL)
endif()
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.example.Zelvora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.example.Zelvora.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/zelvora.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

# Manual pages and the package's changelog, compressed as Debian keeps them (gzip -n: no name
# or time stamp, so the same source gives the same bytes).
function(zelvora_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${source} ${output}
    DEPENDS ${source} VERBATIM)
endfunction()
set(zelvora_man_pages)
foreach(page zelvora.1 zelvora-dict.1)
  zelvora_gzip(${CMAKE_CURRENT_LIST_DIR}/man/${page} ${CMAKE_BINARY_DIR}/packaging/${page}.gz)
  list(APPEND zelvora_man_pages ${CMAKE_BINARY_DIR}/packaging/${page}.gz)
endforeach()
install(FILES ${zelvora_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
add_custom_target(zelvora_man_pages ALL DEPENDS ${zelvora_man_pages})

if(ZELVORA_DEB)
  include(${CMAKE_CURRENT_LIST_DIR}/deb/package.cmake)
endif()
