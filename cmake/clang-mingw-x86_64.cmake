# Cross-builds the 64-bit Windows side with clang and lld for x86_64 MinGW-w64.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PELMORA_MINGW_TARGET x86_64-w64-mingw32)
set(PELMORA_MINGW_COMPILER clang)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
