# How the plug-in's own code is compiled and its DLLs are stamped, so that the DLLs carry no C++
# runtime and two builds of one commit give the same bytes wherever and whenever they run.

# The one time of the build's outputs, in seconds since 1970, as rig/scripts/source-date.sh gives it
# to the release too: SOURCE_DATE_EPOCH as the configuration finds it (rig/scripts/release.sh sets
# it), else the commit's time from the clone or the source archive; else 0.
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/rig/scripts/source-date.sh
                OUTPUT_VARIABLE PELMORA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
if(NOT PELMORA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  set(PELMORA_SOURCE_DATE_EPOCH 0)
endif()

# The compile options of every library a plug-in DLL is made of. Nothing in the plug-in throws
# or catches, so it is built without exceptions, which keeps the runtime's exception support and
# all it pulls in out of the DLLs. The 32-bit DLLs need no unwinding tables either (nothing
# unwinds through them); the 64-bit ones keep theirs (.pdata, .xdata), which Windows' own
# unwinding reads. The product's folder, src/, is written as "." into the debug information and the
# file names the code holds, and the source root too (the build tree's folder, where it lies
# inside), so that the build's folder leaves no trace; of the two maps the later, src/, takes
# precedence, as the compiler takes the last map that matches. The headers' folders of
# links in the build tree are written as "." too (pelmora_public_headers, whose maps come later
# on the command line and so take precedence).
function(pelmora_plugin_code target)
  set_target_properties(${target} PROPERTIES PELMORA_PLUGIN_CODE ON)
  # Compiled by the compiler itself, never taken from a compiler cache (PELMORA_COMPILER_CACHE),
  # which would hand the compiler other paths than the maps below are written for.
  if(PELMORA_COMPILER_CACHE)
    set_target_properties(${target} PROPERTIES C_COMPILER_LAUNCHER "${PELMORA_JOB_SLOT}"
                                               CXX_COMPILER_LAUNCHER "${PELMORA_JOB_SLOT}")
  endif()
  target_compile_options(
    ${target} BEFORE PRIVATE
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.;-ffile-prefix-map=${PROJECT_SOURCE_DIR}/src=.>")
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:C,CXX>:-fno-exceptions>")
  if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_compile_options(${target} PRIVATE
                           "$<$<COMPILE_LANGUAGE:C,CXX>:-fno-asynchronous-unwind-tables>")
    # 32-bit hosts call with 4-byte stack alignment only, and the SSE code keeps 16-byte
    # operands on the stack: every function that needs them realigns its own frame. MinGW's GCC
    # does so by default when SSE is on; stated here so that no other compiler or flag drops it.
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:C,CXX>:-mstackrealign>")
  endif()
endfunction()

# The command prefix that gives a tool the build's time: the linker, strip and objcopy stamp PE
# files with SOURCE_DATE_EPOCH when it is set, in place of the time they run at.
set(PELMORA_AT_SOURCE_DATE ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PELMORA_SOURCE_DATE_EPOCH})
