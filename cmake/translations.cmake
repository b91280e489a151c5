# Translations: a Qt Linguist .ts kept in the source tree, compiled by
# lrelease at build time into a .qm that is embedded in a target's resources,
# and refreshed from the sources by lupdate through a target of its own.
# The host's tools are called by path, so a cross build (QT_HOST_PATH) runs
# them too.
set(_tandrel_qt_tool_hints)
if(QT_HOST_PATH)
  list(APPEND _tandrel_qt_tool_hints ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/bin)
endif()
list(APPEND _tandrel_qt_tool_hints /usr/lib/qt6/bin)
find_program(TANDREL_LUPDATE NAMES lupdate-qt6 lupdate HINTS ${_tandrel_qt_tool_hints} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(TANDREL_LRELEASE NAMES lrelease-qt6 lrelease HINTS ${_tandrel_qt_tool_hints} NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# No line numbers in a .ts: a text moving in its file changes nothing there;
# a text gone from the sources takes its translation with it.
set(TANDREL_LUPDATE_OPTIONS -silent -locations none -no-obsolete -source-language en)

# tandrel_add_translation(<target>
#   TS <file.ts>                  the translation, in the source tree
#   LANGUAGE <code>               its language (ml)
#   LUPDATE_TARGET <name>         the target that refreshes the .ts from SOURCE_DIRS
#                                 (`update_translations` refreshes every .ts)
#   SOURCE_DIRS <dir>...          folders whose .cpp, .h and .qml files hold the texts
#   [EXCLUDE_DIRS <dir>...]       folders below them left out (another .ts's texts)
#   [RESOURCE_PREFIX <prefix>])   where the .qm is found: ":<prefix>/<name>.qm" (default /i18n)
#
# Sets <target>_<name>_LUPDATE_LIST to the file listing the scanned sources, so
# that a test can run the same lupdate.
function(tandrel_add_translation target)
  cmake_parse_arguments(PARSE_ARGV 1 TR "" "TS;LANGUAGE;LUPDATE_TARGET;RESOURCE_PREFIX" "SOURCE_DIRS;EXCLUDE_DIRS")
  if(NOT TR_RESOURCE_PREFIX)
    set(TR_RESOURCE_PREFIX /i18n)
  endif()
  get_filename_component(name ${TR_TS} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/translations)
  file(MAKE_DIRECTORY ${out})

  # The sources lupdate reads, one a line, in a stable order.
  set(sources)
  foreach(dir ${TR_SOURCE_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qml)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir ${TR_EXCLUDE_DIRS})
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  list(SORT sources)
  list(JOIN sources "\n" listed)
  set(list_file ${out}/${name}_sources.lst)
  file(WRITE ${list_file}.new "${listed}\n")
  file(COPY_FILE ${list_file}.new ${list_file} ONLY_IF_DIFFERENT)

  set(lupdate_options ${TANDREL_LUPDATE_OPTIONS} -target-language ${TR_LANGUAGE})
  add_custom_target(${TR_LUPDATE_TARGET}
    COMMAND ${TANDREL_LUPDATE} ${lupdate_options} @${list_file} -ts ${TR_TS}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Refreshing ${TR_TS} from the sources"
    VERBATIM)
  if(NOT TARGET update_translations)
    add_custom_target(update_translations)
  endif()
  add_dependencies(update_translations ${TR_LUPDATE_TARGET})

  set(qm ${out}/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${TANDREL_LRELEASE} -silent -nounfinished ${TR_TS} -qm ${qm}
    DEPENDS ${TR_TS}
    COMMENT "Compiling ${name}.qm"
    VERBATIM)
  set_source_files_properties(${qm} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} "translation_${name}" PREFIX ${TR_RESOURCE_PREFIX} BASE ${out} FILES ${qm})

  set(${target}_${name}_LUPDATE_LIST ${list_file} PARENT_SCOPE)
endfunction()
