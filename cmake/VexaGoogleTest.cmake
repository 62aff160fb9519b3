# Provides GTest::gmock and GTest::gmock_main. No package has them for another processor, so a cross build compiles them.

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  return()
endif()

set(VEXA_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's source tree, for a cross build")
set(gtest_dir ${VEXA_GOOGLETEST_SOURCES}/googletest)
set(gmock_dir ${VEXA_GOOGLETEST_SOURCES}/googlemock)

add_library(gmock STATIC ${gtest_dir}/src/gtest-all.cc ${gmock_dir}/src/gmock-all.cc)
target_include_directories(gmock SYSTEM PUBLIC ${gtest_dir}/include ${gmock_dir}/include PRIVATE ${gtest_dir} ${gmock_dir})
target_compile_features(gmock PUBLIC cxx_std_20)
target_compile_options(gmock PRIVATE -O1 -w)
target_link_libraries(gmock PUBLIC Threads::Threads)
add_library(GTest::gmock ALIAS gmock)

add_library(gmock_main STATIC ${gmock_dir}/src/gmock_main.cc)
target_link_libraries(gmock_main PUBLIC gmock)
add_library(GTest::gmock_main ALIAS gmock_main)
