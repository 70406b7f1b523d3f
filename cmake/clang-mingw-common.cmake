# The compilers, tools and flags of a clang and lld MinGW-w64 build, for cmake/mingw-common.cmake:
# clang compiles for PELMORA_MINGW_TARGET against the MinGW-w64 headers and with the C++ library
# of MinGW-w64's GCC (POSIX thread model), which it does not find on its own in Debian's folders,
# and lld links with that GCC's libgcc, libstdc++ and winpthread.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${PELMORA_MINGW_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${PELMORA_MINGW_TARGET})
set(CMAKE_SYSROOT /usr/${PELMORA_MINGW_TARGET})
# The binary tools of MinGW-w64's binutils, which read and write these COFF objects and PE files as
# the GCC build's do (the host's own ar and objcopy need not know the format).
foreach(tool ar ranlib objcopy strip)
  string(TOUPPER ${tool} variable)
  set(CMAKE_${variable} /usr/bin/${PELMORA_MINGW_TARGET}-${tool})
endforeach()

# GCC's folder of this target's runtime libraries, which holds its C++ headers too.
execute_process(COMMAND ${PELMORA_MINGW_TARGET}-g++-posix -print-libgcc-file-name
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE libgcc_status ERROR_QUIET)
if(NOT libgcc_status EQUAL 0 OR NOT EXISTS "${libgcc}")
  message(FATAL_ERROR
          "clang builds with the C++ library of MinGW-w64's GCC, and "
          "${PELMORA_MINGW_TARGET}-g++-posix is not installed: bash rig/scripts/install-packages.sh installs it")
endif()
get_filename_component(gcc_folder "${libgcc}" DIRECTORY)
set(PELMORA_MINGW_C_FLAGS "")
set(PELMORA_MINGW_CXX_FLAGS "")
foreach(folder c++ c++/${PELMORA_MINGW_TARGET} c++/backward)
  string(APPEND PELMORA_MINGW_CXX_FLAGS " -isystem ${gcc_folder}/include/${folder}")
endforeach()
# -pthread links winpthread, which GCC's libstdc++ and libgcc of the POSIX model call.
set(PELMORA_MINGW_LINKER_FLAGS " -fuse-ld=lld -L${gcc_folder} -pthread")
# lld writes no time stamp into the export directory (0), whatever SOURCE_DATE_EPOCH says; the
# release test of the DLLs' stamps reads this.
set(PELMORA_LINKER_WRITES_NO_EXPORT_STAMP ON)
# The Windows versions that the DLLs' header says they need, as GNU ld writes them by default and
# the release notes promise: NT 4.0 for 32-bit, the system 4.0 and the subsystem 5.2 (XP x64) for
# 64-bit. lld would say 6.0 (Vista).
if(PELMORA_MINGW_TARGET MATCHES "^x86_64")
  set(subsystem_version 5 2)
else()
  set(subsystem_version 4 0)
endif()
list(GET subsystem_version 0 major)
list(GET subsystem_version 1 minor)
string(CONCAT PELMORA_MINGW_DLL_FLAGS " -Wl,--major-os-version=4,--minor-os-version=0"
       " -Wl,--major-subsystem-version=${major},--minor-subsystem-version=${minor}")
