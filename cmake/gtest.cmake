# kavel3_discover_tests(name SERIAL a b ...): registers the GoogleTest executable
# `name` with ctest, one test per case prefixed "name."; executables listed in
# SERIAL run alone; ENVIRONMENT sets a variable (NAME=value) for every case.
function(kavel3_discover_tests name)
  cmake_parse_arguments(T "" "" "SERIAL;ENVIRONMENT" ${ARGN})
  if(name IN_LIST T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  else()
    set(serial RUN_SERIAL FALSE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60
    PROPERTIES ${serial} ENVIRONMENT "${T_ENVIRONMENT}")
endfunction()
