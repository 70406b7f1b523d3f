# fast_float, the header-only decimal conversion of Debian's libfast-float-dev, as the interface
# library pelmora_fast_float. MinGW does not search the system's native include folder, and must
# not, so the header is reached through a folder of the tree that holds only it.
set(PELMORA_FAST_FLOAT_DIR /usr/include/fast_float CACHE PATH "The folder of fast_float's headers")
if(NOT EXISTS ${PELMORA_FAST_FLOAT_DIR}/fast_float.h)
  message(FATAL_ERROR "fast_float.h is not in ${PELMORA_FAST_FLOAT_DIR}: install libfast-float-dev "
                      "(rig/scripts/install-packages.sh) or set PELMORA_FAST_FLOAT_DIR")
endif()
set(fast_float_include ${CMAKE_BINARY_DIR}/fast_float-include)
file(MAKE_DIRECTORY ${fast_float_include})
file(CREATE_LINK ${PELMORA_FAST_FLOAT_DIR} ${fast_float_include}/fast_float SYMBOLIC)
add_library(pelmora_fast_float INTERFACE)
target_include_directories(pelmora_fast_float SYSTEM INTERFACE ${fast_float_include})
