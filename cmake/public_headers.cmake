# How a target reaches the project's headers. They are included by a folder's name and the
# header's ("duredu/duredu.h" for src/duredu/duredu.h), yet no source folder is anybody's include
# folder: each library's public headers are links in a folder of the build tree of its own,
# include/<library>/<folder>/<header>, which is the include folder of the library and of whatever
# links it. So a target reaches the headers of the libraries it links and no others.

# pelmora_public_headers(target folder header...): the headers, files of the calling folder (the
# one whose CMakeLists.txt calls it), become the public headers of `target`, reached as
# "folder/header" by the target itself and by what links it; a header given by its full path, one
# the build writes, is reached as "folder/" and its file name. A header reached that way keeps
# its name in the sources for the compiler's file names (debug information, __FILE__):
# "./folder/header" in the plug-in's code, whose source root is src/ (pelmora_plugin_code), its
# full path in the sources elsewhere.
function(pelmora_public_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  # Made afresh at each configuration, so that a header taken off the list is reached no more.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS ARGN)
    if(IS_ABSOLUTE ${header})
      set(source ${header})
      get_filename_component(header ${header} NAME)
    else()
      set(source ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    endif()
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "pelmora_public_headers(${target}): there is no ${source}")
    endif()
    file(CREATE_LINK ${source} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  else()
    set(scope PUBLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
  set(source_folder
      "$<IF:$<BOOL:$<TARGET_PROPERTY:PELMORA_PLUGIN_CODE>>,./${folder},${CMAKE_CURRENT_SOURCE_DIR}>")
  target_compile_options(${target} ${scope}
                         "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${root}/${folder}/=${source_folder}/>")
endfunction()
