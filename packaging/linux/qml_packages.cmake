# The Debian packages of the QML modules the program imports, and of those that
# the QML of these packages imports in turn: Qt Quick Dialogs' own file dialog
# imports Qt.labs.folderlistmodel, which its package does not depend on. The
# program's QML is compiled into it, so its sources are what is scanned.
#   tandrel_qml_packages(OUT SOURCE_DIR QMLIMPORTSCANNER QML_IMPORT_PATH)
# Usable from a CPack project file and from `cmake -P` alike.
cmake_policy(VERSION 3.21)
function(tandrel_qml_packages out source_dir scanner import_path)
  file(GLOB_RECURSE files "${source_dir}/*.qml")
  set(packages)
  set(seen)
  while(files)
    execute_process(COMMAND ${scanner} -qmlFiles ${files} -importPath ${import_path}
      OUTPUT_VARIABLE imports RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${scanner} failed: ${failed}")
    endif()
    set(files)
    string(JSON count LENGTH "${imports}")
    foreach(i RANGE ${count})
      if(i EQUAL count)
        break()
      endif()
      # Modules only (not folders a file imports); those without a path are the
      # program's own or not installed (other platforms' styles).
      string(JSON type ERROR_VARIABLE no_type GET "${imports}" ${i} type)
      string(JSON path ERROR_VARIABLE no_path GET "${imports}" ${i} path)
      if(NOT type STREQUAL "module" OR no_path OR path IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${path}")
      # The folder can be shared by several packages; its qmldir has one owner.
      execute_process(COMMAND dpkg-query -S "${path}/qmldir"
        OUTPUT_VARIABLE owner RESULT_VARIABLE unowned ERROR_QUIET)
      if(unowned)
        message(FATAL_ERROR "No Debian package holds the QML module in ${path}")
      endif()
      string(REGEX REPLACE "[:,].*" "" package "${owner}")
      if(package IN_LIST packages)
        continue()
      endif()
      list(APPEND packages ${package})
      execute_process(COMMAND dpkg-query -L ${package} OUTPUT_VARIABLE listed)
      string(REPLACE "\n" ";" listed "${listed}")
      list(FILTER listed INCLUDE REGEX "\\.qml$")
      list(APPEND files ${listed})
    endforeach()
  endwhile()
  list(SORT packages)
  set(${out} ${packages} PARENT_SCOPE)
endfunction()

# cmake -DSOURCE_DIR=… -DQMLIMPORTSCANNER=… -DQML_IMPORT_PATH=… -P qml_packages.cmake
# prints the packages, one a line.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tandrel_qml_packages(packages "${SOURCE_DIR}" "${QMLIMPORTSCANNER}" "${QML_IMPORT_PATH}")
  list(JOIN packages "\n" text)
  message("${text}")
endif()
