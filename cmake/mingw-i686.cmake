# Cross-builds the 32-bit Windows side with MinGW-w64 for i686.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(PELMORA_MINGW_TARGET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
