# Install-time step of the Windows program (see windows.cmake): copies the
# DLLs that the program and its plugins load, and the DLLs those load, from
# the Qt and MinGW folders into the program's folder. Windows' own DLLs are
# in none of those folders and stay behind.
#
# Set before it runs: PELAGRUM_BINARIES (the program and its plugins),
# PELAGRUM_DLL_DIRS (where to look), PELAGRUM_OBJDUMP (MinGW's objdump),
# PELAGRUM_STRIP (MinGW's strip).
#
# An install that strips (cmake --install --strip, or CPack with
# CPACK_STRIP_FILES) strips the copied DLLs and the Qt plugins too: Qt's come
# with their symbols, which the program folder does not need.
#
# Written by hand because CMake's own walk, file(GET_RUNTIME_DEPENDENCIES),
# lowercases the names it reads from Windows binaries and then finds
# "qt6core.dll" nowhere in a case-sensitive folder that holds Qt6Core.dll;
# here names are compared without regard to case, as Windows does.

cmake_policy(VERSION 3.25)

set(available "")
foreach(dir IN LISTS PELAGRUM_DLL_DIRS)
  file(GLOB dlls "${dir}/*.dll")
  list(APPEND available ${dlls})
endforeach()

set(queue ${PELAGRUM_BINARIES})
set(seen "")
while(queue)
  list(POP_FRONT queue binary)
  execute_process(COMMAND ${PELAGRUM_OBJDUMP} -p ${binary} OUTPUT_VARIABLE dump
    COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: *" "" name "${import}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" wanted)
    if(wanted IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${wanted})
    foreach(dll IN LISTS available)
      get_filename_component(file ${dll} NAME)
      string(TOLOWER "${file}" file)
      if(file STREQUAL wanted)
        file(INSTALL ${dll} DESTINATION ${CMAKE_INSTALL_PREFIX})
        list(APPEND queue ${dll})
        break()
      endif()
    endforeach()
  endforeach()
endwhile()

if(CMAKE_INSTALL_DO_STRIP)
  file(GLOB_RECURSE binaries "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll"
    "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.exe")
  if(binaries)
    execute_process(COMMAND ${PELAGRUM_STRIP} --strip-unneeded ${binaries}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
