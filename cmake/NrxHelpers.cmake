# One subsystem folder builds two libraries: nrx_<folder> (logic, no Qt) from the
# sources at its top and nrx_<folder>_ui (screens) from ui/. Tests sit beside the
# code as *_test.cpp; each test file builds a test program of its own, named after it.
#
#   nrx_add_folder(NAME <folder> [DEPENDS <libs...>] [UI_DEPENDS <libs...>]
#                  [LIBS <external libs...>] [UI_LIBS <external libs...>])

set(NRX_TEST_DATA_DIR ${CMAKE_SOURCE_DIR}/tests/data)

# The kind of the program's own libraries (NRX_SHARED_LIBS).
if(NRX_SHARED_LIBS)
  set(NRX_LIB_KIND SHARED)
else()
  set(NRX_LIB_KIND STATIC)
endif()

# A precompiled header is used only when the macros its headers look at are defined
# alike. Qt Test's QT_TESTCASE_BUILDDIR and QT_TESTCASE_SOURCEDIR name each program's
# own folders; no test finds data through them, so they are dropped. A header that
# cannot be used is a warning, and so an error in CI, not a silently slower build.
function(nrx_use_test_pch target host)
  if(NOT target STREQUAL host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
  target_compile_options(${target} PRIVATE -Winvalid-pch)
  if(host STREQUAL "nrx_testsupport_ui")
    target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
  endif()
endfunction()

# More than a hundred test programs each link the static libraries again; lld links them
# several times faster than the default linker, where it is installed.
find_program(NRX_LLD ld.lld)
mark_as_advanced(NRX_LLD)

# Every test program reuses one precompiled header, made once by the test support
# library of its kind (see tests/support), so GoogleTest, Qt and the standard library
# are parsed once per build instead of once per test program.
function(nrx_add_test)
  cmake_parse_arguments(T "SCREEN" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(NOT T_SCREEN)
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC OFF)
  endif()
  if(T_SCREEN)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} nrx_testsupport_ui GTest::gtest Qt6::Test)
    nrx_use_test_pch(${T_NAME} nrx_testsupport_ui)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} nrx_testsupport GTest::gtest)
    nrx_use_test_pch(${T_NAME} nrx_testsupport)
  endif()
  if(NRX_LLD)
    target_link_options(${T_NAME} PRIVATE -fuse-ld=lld)
  endif()
  target_compile_definitions(${T_NAME} PRIVATE NRX_TEST_DATA_DIR="${NRX_TEST_DATA_DIR}")
  set(env "LANG=C.UTF-8")
  if(T_SCREEN)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
    set(home ${CMAKE_BINARY_DIR}/test-home/${T_NAME})
    file(MAKE_DIRECTORY ${home})
    list(APPEND env "HOME=${home}")
  endif()
  # A test file that needs longer than ctest's 120 seconds on a busy machine says so:
  # set_source_files_properties(x_test.cpp PROPERTIES NRX_TEST_TIMEOUT <seconds>).
  set(timeout 120)
  foreach(source IN LISTS T_SOURCES)
    get_source_file_property(own ${source} NRX_TEST_TIMEOUT)
    if(own)
      set(timeout ${own})
    endif()
  endforeach()
  gtest_discover_tests(${T_NAME}
    PROPERTIES TIMEOUT ${timeout}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
  # The discovery splits a list given among its properties into properties of their own,
  # so only the first variable would reach the tests: the whole list is set on the tests
  # it found, by a file read after its own.
  set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_environment.cmake)
  file(WRITE ${env_file}
    "if(${T_NAME}_TESTS)\n"
    "  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
endfunction()

function(nrx_add_folder)
  cmake_parse_arguments(F "" "NAME" "DEPENDS;UI_DEPENDS;LIBS;UI_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})

  # Logic may sit at the top or in sub-folders of its own (a large subsystem groups its
  # files); ui/ holds the screens.
  file(GLOB logic_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*/*.cpp)
  file(GLOB logic_tests CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/*/*_test.cpp)
  list(FILTER logic_sources EXCLUDE REGEX "/ui/[^/]*$")
  list(FILTER logic_tests EXCLUDE REGEX "/ui/[^/]*$")
  list(REMOVE_ITEM logic_sources ${logic_tests} "")
  file(GLOB ui_sources CONFIGURE_DEPENDS ${dir}/ui/*.cpp)
  file(GLOB ui_tests CONFIGURE_DEPENDS ${dir}/ui/*_test.cpp)
  list(REMOVE_ITEM ui_sources ${ui_tests} "")

  set(lib nrx_${F_NAME})
  if(logic_sources)
    add_library(${lib} ${NRX_LIB_KIND} ${logic_sources})
    target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${lib} PUBLIC ${F_DEPENDS} ${F_LIBS})
    set_target_properties(${lib} PROPERTIES AUTOMOC OFF)
  else()
    add_library(${lib} INTERFACE)
    target_include_directories(${lib} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${lib} INTERFACE ${F_DEPENDS} ${F_LIBS})
  endif()

  if(ui_sources)
    add_library(${lib}_ui ${NRX_LIB_KIND} ${ui_sources})
    target_link_libraries(${lib}_ui PUBLIC ${lib} ${F_UI_DEPENDS} Qt6::Widgets ${F_UI_LIBS})
  endif()

  if(NRX_BUILD_TESTS)
    foreach(t IN LISTS logic_tests)
      get_filename_component(stem ${t} NAME_WE)
      nrx_add_test(NAME ${F_NAME}_${stem} SOURCES ${t} LIBS ${lib})
    endforeach()
    foreach(t IN LISTS ui_tests)
      get_filename_component(stem ${t} NAME_WE)
      nrx_add_test(NAME ${F_NAME}_ui_${stem} SCREEN SOURCES ${t} LIBS ${lib}_ui)
    endforeach()
  endif()
endfunction()
