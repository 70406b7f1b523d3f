# What the MinGW-w64 toolchain files share: each sets PELMORA_MINGW_TARGET (the target triple) and
# CMAKE_SYSTEM_PROCESSOR, the clang ones PELMORA_MINGW_COMPILER to clang too, then includes this
# file. GCC builds the release; clang and lld (cmake/clang-mingw-*.cmake) build the same code with
# the same MinGW-w64 headers and libraries, so that the tests show it needs no one compiler.
set(CMAKE_SYSTEM_NAME Windows)
if(PELMORA_MINGW_COMPILER STREQUAL "clang")
  include(${CMAKE_CURRENT_LIST_DIR}/clang-mingw-common.cmake)
else()
  # The POSIX thread model: GoogleTest needs std::mutex, which the win32 model of this MinGW lacks.
  set(CMAKE_C_COMPILER ${PELMORA_MINGW_TARGET}-gcc-posix)
  set(CMAKE_CXX_COMPILER ${PELMORA_MINGW_TARGET}-g++-posix)
  # GCC's own defaults need nothing added to the flags below.
  set(PELMORA_MINGW_C_FLAGS "")
  set(PELMORA_MINGW_CXX_FLAGS "")
  set(PELMORA_MINGW_LINKER_FLAGS "")
  set(PELMORA_MINGW_DLL_FLAGS "")
endif()
set(CMAKE_RC_COMPILER ${PELMORA_MINGW_TARGET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PELMORA_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# SSE2 arithmetic: x87 keeps 80-bit intermediates and would round differently from the rules of
# the curve formulas. On x86_64 it is the baseline; stated for both, so that both say the same.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse${PELMORA_MINGW_C_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse${PELMORA_MINGW_CXX_FLAGS}")
# libgcc, libstdc++ and winpthread linked in, so that the modules import only system DLLs.
set(static_runtime "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${static_runtime}${PELMORA_MINGW_LINKER_FLAGS}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT
    "${static_runtime}${PELMORA_MINGW_LINKER_FLAGS}${PELMORA_MINGW_DLL_FLAGS}")
