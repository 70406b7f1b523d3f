# What both MinGW-w64 toolchain files share; each sets PELMORA_MINGW_TARGET (the target triple)
# and CMAKE_SYSTEM_PROCESSOR, then includes this file.
set(CMAKE_SYSTEM_NAME Windows)
# The POSIX thread model: GoogleTest needs std::mutex, which the win32 model of this MinGW lacks.
set(CMAKE_C_COMPILER ${PELMORA_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PELMORA_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${PELMORA_MINGW_TARGET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PELMORA_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# SSE2 arithmetic: x87 keeps 80-bit intermediates and would round differently from the rules of
# the curve formulas. On x86_64 it is the baseline; stated for both, so that both say the same.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
# libgcc, libstdc++ and winpthread linked in, so that the modules import only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
