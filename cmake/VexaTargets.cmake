# What every target of the project has in common.

set(CMAKE_CXX_EXTENSIONS OFF)
find_package(Threads REQUIRED)
include(VexaAtomics)

# PowerPC would otherwise fuse multiply and add, which moves truncated coefficients.
add_compile_options(-Wall -Wextra -Wshadow -Wformat=2 -ffp-contract=off)

# vexa_library(<target> <alias> <directory that its headers are included from>)
function(vexa_library target alias include_root)
  add_library(${target})
  add_library(vexa::${alias} ALIAS ${target})
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${include_root})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${alias}
    INSTALL_RPATH $ORIGIN
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
endfunction()

# vexa_sources(<target> <file>...)
# The headers among the files are public and get installed. A header that is private to its folder is not listed.
function(vexa_sources target)
  set(headers ${ARGN})
  set(sources ${ARGN})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  list(FILTER sources EXCLUDE REGEX "\\.h$")
  target_sources(${target} PRIVATE ${sources} PUBLIC FILE_SET HEADERS FILES ${headers})
endfunction()
