# The Debian package, built by CPack's DEB generator from the install rules above (make deb).
# The dictionaries are compiled on the machine from the Ding word list by the maintainer
# scripts, at install and through a dpkg trigger whenever trans-de-en changes the word list.
set(zelvora_deb ${CMAKE_CURRENT_LIST_DIR})

install(FILES ${zelvora_deb}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelvora)
zelvora_gzip(${zelvora_deb}/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_target(zelvora_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelvora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zelvora developers <zelvora@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/zelvora/)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "fast offline English-German and German-English dictionary viewer
Type a word and the headword list lands on it at once; the cursor keys, the
page keys and the scroll bar walk through the whole dictionary, and tabs switch
between the two directions. The dictionaries are read on demand from two
compact files and never loaded into memory; Zelvora uses no network.
.
The dictionaries are compiled on this machine from the Ding German-English
word list of the trans-de-en package into /var/lib/zelvora, at install and
again whenever it, wordnet-base or the sources of the word forms are upgraded:
the inflected forms of its words (from hunspell-de-de and the word lists)
become headwords of their own, and each entry opens with its commonest sense.
The package also holds zelvora-dict, which inspects, checks and builds
dictionary files.")
# The shared libraries' packages come from dpkg-shlibdeps; the word list, WordNet's counts and the
# morphology that the compile at install reads are the dependencies that no library shows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "trans-de-en, wordnet-base, hunspell-de-de, wngerman, wamerican, wbritish")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${zelvora_deb}/postinst ${zelvora_deb}/postrm ${zelvora_deb}/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
