# Cross-builds the 32-bit Windows side with clang and lld for i686 MinGW-w64.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(PELMORA_MINGW_TARGET i686-w64-mingw32)
set(PELMORA_MINGW_COMPILER clang)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
