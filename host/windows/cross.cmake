# The Win32 layer cross-compiled with mingw-w64 into ${CMAKE_BINARY_DIR}/windows,
# in the test program that tests/windows runs under wine (the real programs
# come from scripts/build-windows). Skipped, with the reason in
# TANDREL_WINDOWS_SKIPPED, when the cross tools are missing.
find_program(TANDREL_MINGW_CXX x86_64-w64-mingw32-g++)
find_program(TANDREL_MINGW_WINDRES x86_64-w64-mingw32-windres)
set(TANDREL_WINDOWS_BUILD_DIR ${CMAKE_BINARY_DIR}/windows)
# Nothing of the Windows builds is sanitized: ./test runs them once, ./test --sanitize not again.
if(TANDREL_SANITIZE)
  set(TANDREL_WINDOWS_SKIPPED "not built with the sanitizers")
elseif(NOT TANDREL_MINGW_CXX OR NOT TANDREL_MINGW_WINDRES)
  set(TANDREL_WINDOWS_SKIPPED "x86_64-w64-mingw32-g++ or -windres not found (Debian: g++-mingw-w64-x86-64-win32)")
elseif(NOT TANDREL_ICON_ICO)
  set(TANDREL_WINDOWS_SKIPPED "icotool not found (Debian: icoutils)")
else()
  set(TANDREL_WINDOWS_SKIPPED "")
  include(ExternalProject)
  ExternalProject_Add(windows_cross
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/cross
    BINARY_DIR ${TANDREL_WINDOWS_BUILD_DIR}
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
      -DCMAKE_BUILD_TYPE=Release
      -DTANDREL_ICON_FILE=${TANDREL_ICON_ICO}
      -DTANDREL_WINDOWS_TESTS_DIR=${PROJECT_SOURCE_DIR}/tests/windows
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    DEPENDS tandrel_icons
    BUILD_BYPRODUCTS ${TANDREL_WINDOWS_BUILD_DIR}/host_win32_tests.exe)
endif()
if(TANDREL_WINDOWS_SKIPPED)
  message(STATUS "Windows parts skipped: ${TANDREL_WINDOWS_SKIPPED}")
endif()
set(TANDREL_WINDOWS_SKIPPED "${TANDREL_WINDOWS_SKIPPED}" CACHE INTERNAL "")
set(TANDREL_WINDOWS_BUILD_DIR "${TANDREL_WINDOWS_BUILD_DIR}" CACHE INTERNAL "")

# The real Windows program, when the cross SDK has been built
# (scripts/build-windows-sdk takes an hour on two cores, so the build never
# starts it): built into ${CMAKE_BINARY_DIR}/windows-program and deployed into
# its folder/, which tests/windows runs under wine.
set(TANDREL_WINDOWS_PROGRAM_DIR ${CMAKE_BINARY_DIR}/windows-program/folder)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-windows-sdk --path
  OUTPUT_VARIABLE sdk OUTPUT_STRIP_TRAILING_WHITESPACE)
# Configured anew when the SDK's key changes or the SDK is built later: the
# SDK's folder changes when it is completed, the cache's when the SDK is begun.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/scripts/build-windows-sdk ${PROJECT_SOURCE_DIR}/third_party/SHA256SUMS)
get_filename_component(sdk_cache ${sdk} DIRECTORY)
if(EXISTS ${sdk})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sdk})
elseif(EXISTS ${sdk_cache})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sdk_cache})
endif()
if(TANDREL_WINDOWS_SKIPPED)
  set(TANDREL_WINDOWS_PROGRAM_SKIPPED "${TANDREL_WINDOWS_SKIPPED}")
elseif(NOT EXISTS ${sdk}/COMPLETE)
  set(TANDREL_WINDOWS_PROGRAM_SKIPPED "the Windows SDK is not built (scripts/build-windows-sdk)")
else()
  set(TANDREL_WINDOWS_PROGRAM_SKIPPED "")
  set(launcher)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  include(ExternalProject)
  ExternalProject_Add(windows_program
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/windows-program
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${sdk}/prefix/lib/cmake/Qt6/qt.toolchain.cmake
      -DTANDREL_WINDOWS_SDK=${sdk}
      -DCMAKE_BUILD_TYPE=Release -DTANDREL_BUILD_TESTS=OFF -DTANDREL_BUILD_BENCH=OFF
      -DTANDREL_WERROR=${TANDREL_WERROR} ${launcher}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ${PROJECT_SOURCE_DIR}/packaging/windows/deploy ${sdk} <BINARY_DIR> ${TANDREL_WINDOWS_PROGRAM_DIR}
    BUILD_BYPRODUCTS ${TANDREL_WINDOWS_PROGRAM_DIR}/tandrel_plus.exe ${TANDREL_WINDOWS_PROGRAM_DIR}/tandrel-cli.exe)
endif()
if(TANDREL_WINDOWS_PROGRAM_SKIPPED)
  message(STATUS "Windows program skipped: ${TANDREL_WINDOWS_PROGRAM_SKIPPED}")
endif()
set(TANDREL_WINDOWS_PROGRAM_SKIPPED "${TANDREL_WINDOWS_PROGRAM_SKIPPED}" CACHE INTERNAL "")
set(TANDREL_WINDOWS_PROGRAM_DIR "${TANDREL_WINDOWS_PROGRAM_DIR}" CACHE INTERNAL "")
