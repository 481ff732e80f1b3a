# kavel3_embed(OUTPUT out.cpp FILES a b ...): one translation unit holding every
# file's bytes, looked up by file name through kavel3_embedded().
function(kavel3_embed)
  cmake_parse_arguments(E "" "OUTPUT" "FILES" ${ARGN})
  add_custom_command(
    OUTPUT "${E_OUTPUT}"
    COMMAND "${CMAKE_COMMAND}" -DOUTPUT=${E_OUTPUT} "-DFILES=${E_FILES}" -P "${CMAKE_SOURCE_DIR}/cmake/embed-files.cmake"
    DEPENDS ${E_FILES} "${CMAKE_SOURCE_DIR}/cmake/embed-files.cmake"
    COMMENT "Embedding data files"
    VERBATIM)
endfunction()
