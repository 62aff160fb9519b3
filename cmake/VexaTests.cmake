include(GoogleTest)
include(VexaGoogleTest)

# Texts the library composes must read the same under a locale that writes a decimal comma. A native test takes the
# machine's de_DE.UTF-8 (scripts/common.sh compiles it); under an emulator the machine's locales are of the wrong byte
# order, so one is compiled for the target here.
set(VEXA_TEST_LOCALES ${CMAKE_BINARY_DIR}/locales)
if(CMAKE_CROSSCOMPILING_EMULATOR AND NOT EXISTS ${VEXA_TEST_LOCALES}/de_DE.UTF-8/LC_NUMERIC)
  find_program(VEXA_LOCALEDEF localedef)
  if(VEXA_LOCALEDEF)
    if(CMAKE_CXX_BYTE_ORDER STREQUAL BIG_ENDIAN)
      set(byte_order --big-endian)
    else()
      set(byte_order --little-endian)
    endif()
    file(MAKE_DIRECTORY ${VEXA_TEST_LOCALES})
    execute_process(COMMAND ${VEXA_LOCALEDEF} ${byte_order} -i de_DE -f UTF-8 ${VEXA_TEST_LOCALES}/de_DE.UTF-8
                    OUTPUT_QUIET ERROR_QUIET)
  endif()
endif()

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
      ENVIRONMENT "GTEST_TOTAL_SHARDS=4;GTEST_SHARD_INDEX=${shard};LOCPATH=${VEXA_TEST_LOCALES}" LABELS ${label} TIMEOUT 600)
  endforeach()
endfunction()
