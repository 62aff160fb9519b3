# The installed tree: libraries, public headers, the CMake package and vexa.pc. It can be moved as a whole.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS qazstuff vexa EXPORT vexa FILE_SET HEADERS)
# "sim/" is too common a name for the top of a system's include directory.
install(TARGETS vexasim EXPORT vexa FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vexasim)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/vexa)
install(EXPORT vexa NAMESPACE vexa:: FILE vexa-targets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(vexa-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/vexa-config.cmake ${PROJECT_BINARY_DIR}/vexa-config-version.cmake DESTINATION ${package_dir})

file(RELATIVE_PATH pc_to_includes ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/vexa.pc.in vexa.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vexa.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
