include(GoogleTest)
include(VexaGoogleTest)

# vexa_tests(<source>...)
# The test program of the current folder. tests/widgets/sdi gives `widgets_sdi_tests`, whose tests are labelled `sdi`.
function(vexa_tests)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" program ${folder}_tests)
  cmake_path(GET folder FILENAME label)

  add_executable(${program} ${ARGN})
  target_link_libraries(${program} PRIVATE vexa_test_support GTest::gmock_main)

  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label} TIMEOUT 120)
    return()
  endif()

  if(CMAKE_SYSTEM_PROCESSOR STREQUAL powerpc)
    target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qemu_fpscr.cpp)
  endif()

  # An emulator takes far longer to start a program than to run a test case, so there each process runs a share of them.
  foreach(shard RANGE 3)
    add_test(NAME ${program}.shard${shard} COMMAND ${program} --gtest_brief=1)
    set_tests_properties(${program}.shard${shard} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=4;GTEST_SHARD_INDEX=${shard}" LABELS ${label} TIMEOUT 600)
  endforeach()
endfunction()
