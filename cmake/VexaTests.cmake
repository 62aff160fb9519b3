find_package(GTest REQUIRED)
include(GoogleTest)

# vexa_tests(<source>...)
# The test program of the current folder. tests/widgets/sdi gives `widgets_sdi_tests`, whose tests are labelled `sdi`.
function(vexa_tests)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" program ${folder}_tests)
  cmake_path(GET folder FILENAME label)

  add_executable(${program} ${ARGN})
  target_link_libraries(${program} PRIVATE vexa_test_support GTest::gmock_main)
  gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label} TIMEOUT 120)
endfunction()
