# Read by cpack for each package it builds: the .deb's Depends on QML modules,
# derived from the program's QML as it is now.
if(CPACK_GENERATOR STREQUAL "DEB")
  include(${CPACK_TANDREL_QML_PACKAGES_SCRIPT})
  tandrel_qml_packages(qml_packages "${CPACK_TANDREL_QML_SOURCE_DIR}"
    "${CPACK_TANDREL_QMLIMPORTSCANNER}" "${CPACK_TANDREL_QML_IMPORT_PATH}")
  list(JOIN qml_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()
