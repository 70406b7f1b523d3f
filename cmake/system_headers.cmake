# How a target reaches a header-only library of Debian's packages. MinGW does not search the
# system's native include folder, and must not (it would find glibc's headers), so such a header
# is reached through a folder of the build tree that holds only it.

# pelmora_system_headers(target VARIABLE folder header package [AS name]): the interface library
# `target`, whose include folder holds `header` of the system's `folder` (the cache path VARIABLE,
# by default `folder`), or with AS the whole folder under `name`, so that the sources include
# "name/header". A folder without the header stops the configuration, naming Debian's `package`.
function(pelmora_system_headers target variable folder header package)
  cmake_parse_arguments(PARSE_ARGV 5 arg "" "AS" "")
  set(${variable} ${folder} CACHE PATH "The folder of ${package}'s headers")
  if(NOT EXISTS ${${variable}}/${header})
    message(FATAL_ERROR "${header} is not in ${${variable}}: install ${package} "
                        "(rig/scripts/install-packages.sh) or set ${variable}")
  endif()
  if(arg_AS)
    set(include ${CMAKE_BINARY_DIR}/${arg_AS}-include)
  else()
    get_filename_component(name ${header} NAME_WE)
    set(include ${CMAKE_BINARY_DIR}/${name}-include)
  endif()
  file(MAKE_DIRECTORY ${include})
  if(arg_AS)
    file(CREATE_LINK ${${variable}} ${include}/${arg_AS} SYMBOLIC)
  else()
    file(CREATE_LINK ${${variable}}/${header} ${include}/${header} SYMBOLIC)
  endif()
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${include})
endfunction()
