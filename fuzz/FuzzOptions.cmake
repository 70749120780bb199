# ZELVORA_FUZZ builds the libFuzzer targets in fuzz/. It needs clang: every library is compiled
# with coverage instrumentation and ASan + UBSan, so this file is included before the layers.
option(ZELVORA_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(ZELVORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZELVORA_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
