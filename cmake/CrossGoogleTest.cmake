# GoogleTest for the cross build: Debian ships no mingw build of it, so it is compiled here from
# the sources of the googletest package with the cross compiler.
set(ZELVORA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
if(NOT EXISTS ${ZELVORA_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources not found in ${ZELVORA_GOOGLETEST_SOURCE} "
                      "(scripts/install-deps.sh windows installs them)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${ZELVORA_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)  # GTest::gtest, GTest::gtest_main
# The test lists are read when ctest starts, under Wine, instead of at build time: a Wine started
# by the build would outlive it and hold the build's output open.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
