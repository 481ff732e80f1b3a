# kavel3_discover_tests(name SERIAL a b ...): registers the GoogleTest executable
# `name` with ctest, one test per case prefixed "name."; executables listed in
# SERIAL run alone; ENVIRONMENT sets variables (NAME=value) for every case. In a
# ThreadSanitizer build every case also gets the suppressions of cmake/tsan.supp.
function(kavel3_discover_tests name)
  cmake_parse_arguments(T "" "" "SERIAL;ENVIRONMENT" ${ARGN})
  if(name IN_LIST T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  else()
    set(serial RUN_SERIAL FALSE)
  endif()
  set(environment ${T_ENVIRONMENT})
  if(KAVEL3_TSAN)
    # ggml's compute on one thread, and its frames suppressed, so that a report
    # points at our own threads
    list(APPEND environment "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/tsan.supp" "OMP_THREAD_LIMIT=1")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60
    PROPERTIES ${serial} ENVIRONMENT "${environment}")
endfunction()
