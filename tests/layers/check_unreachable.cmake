# Preprocesses `#include "HEADER"` with the layer's include path and fails
# when the header is found.
set(include_flags)
foreach(dir ${INCLUDES})
  list(APPEND include_flags "-I${dir}")
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
set(reached)
foreach(header ${HEADERS})
  string(MAKE_C_IDENTIFIER ${header} probe_name)
  set(probe ${WORK_DIR}/probe_${probe_name}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -E ${include_flags} ${probe}
    OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(result EQUAL 0 OR NOT errors MATCHES "'${header}' file not found|${header}: No such file")
    list(APPEND reached ${header})
  endif()
endforeach()
if(reached)
  message(FATAL_ERROR "These headers of a higher layer can be included from here: ${reached}\n"
                      "include path: ${INCLUDES}")
endif()
