# Installs the build BUILD into the scratch prefix PREFIX and checks what landed there:
# the program with its delivered files, the command linked to it, the desktop entry
# naming that command, and the icon.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(program "${PREFIX}/${LIBDIR}/nrx2004")
foreach(f "${program}/nrx2004" "${program}/nrx2004-defaults.ini" "${program}/nrx2k4.abc"
          "${program}/nrx2k4.sx0" "${program}/system_files/nrx2k4.def"
          "${program}/system_files/YABALOGO.bmp"
          "${PREFIX}/${BINDIR}/nrx2004" "${PREFIX}/${DATADIR}/applications/nrx2004.desktop"
          "${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/nrx2004.svg")
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(REAL_PATH "${PREFIX}/${BINDIR}/nrx2004" command)
file(REAL_PATH "${program}/nrx2004" real)
if(NOT command STREQUAL real)
  message(FATAL_ERROR "${PREFIX}/${BINDIR}/nrx2004 leads to ${command}, not the program")
endif()
file(STRINGS "${PREFIX}/${DATADIR}/applications/nrx2004.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${PREFIX}/${BINDIR}/nrx2004")
  message(FATAL_ERROR "the desktop entry runs '${exec}'")
endif()
file(REMOVE_RECURSE "${PREFIX}")
