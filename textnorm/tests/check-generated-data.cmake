# Script mode: regenerates the Unicode data files into OUT_DIR with the project's
# generator and fails when any differs from the committed one in DATA_DIR.
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(COMMAND "${PYTHON}" "${GENERATOR}" --textnorm /usr/share/unicode "${OUT_DIR}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed (${rc})")
endif()
file(GLOB generated RELATIVE "${OUT_DIR}" "${OUT_DIR}/*.txt")
if(NOT generated)
  message(FATAL_ERROR "the generator wrote nothing")
endif()
foreach(name IN LISTS generated)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT_DIR}/${name}" "${DATA_DIR}/${name}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${name} differs from the generator's output: run scripts/gen-unicode-tables.py --textnorm")
  endif()
endforeach()
