set(VEXA_FUZZ_SECONDS 60 CACHE STRING "How long CTest runs each fuzz target")

# vexa_fuzzer(<name> [<libFuzzer option>...])
# The fuzz target in <name>_fuzzer.cpp, and a test that runs it on a corpus that grows from run to run.
function(vexa_fuzzer name)
  set(program ${name}_fuzzer)
  add_executable(${program} ${program}.cpp)
  target_include_directories(${program} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${program} PRIVATE vexa::vexa vexa::sim)
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)

  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
  add_test(NAME ${program}
    COMMAND ${program} -max_total_time=${VEXA_FUZZ_SECONDS} -timeout=10 -artifact_prefix=${name}- ${ARGN} corpus/${name})
  set_tests_properties(${program} PROPERTIES LABELS fuzz)
endfunction()
