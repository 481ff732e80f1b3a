# kavel3_embed(OUTPUT out.cpp [FUNCTION name HEADER header.h] FILES a b ...): one
# translation unit holding every file's bytes, looked up by file name through
# FUNCTION (kavel3_embedded from embedded-data.h unless given), which HEADER declares
# as std::string_view FUNCTION(const char * name).
function(kavel3_embed)
  cmake_parse_arguments(E "" "OUTPUT;FUNCTION;HEADER" "FILES" ${ARGN})
  if(NOT E_FUNCTION)
    set(E_FUNCTION kavel3_embedded)
    set(E_HEADER embedded-data.h)
  endif()
  add_custom_command(
    OUTPUT "${E_OUTPUT}"
    COMMAND "${CMAKE_COMMAND}" -DOUTPUT=${E_OUTPUT} -DFUNCTION=${E_FUNCTION} -DHEADER=${E_HEADER} "-DFILES=${E_FILES}" -P "${CMAKE_SOURCE_DIR}/cmake/embed-files.cmake"
    DEPENDS ${E_FILES} "${CMAKE_SOURCE_DIR}/cmake/embed-files.cmake"
    COMMENT "Embedding data files"
    VERBATIM)
endfunction()
