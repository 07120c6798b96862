# The installed package: find_package(LxComponents) gives Lx::platformcore, Lx::platform,
# Lx::commonlib, Lx::chartlib and Lx::enginelib, with their headers under <lx/...>.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

get_property(lx_libraries GLOBAL PROPERTY LX_LIBRARIES)
get_property(lx_headers GLOBAL PROPERTY LX_HEADERS)

install(TARGETS ${lx_libraries} EXPORT LxComponentsTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${lx_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lx)
install(EXPORT LxComponentsTargets NAMESPACE Lx:: FILE LxComponentsTargets.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/LxComponents)

set(LX_COMPONENT_NAMES "")
foreach(library ${lx_libraries})
  get_target_property(name ${library} EXPORT_NAME)
  list(APPEND LX_COMPONENT_NAMES ${name})
endforeach()
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/LxComponentsConfig.cmake.in
  ${PROJECT_BINARY_DIR}/LxComponentsConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/LxComponents)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/LxComponentsConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/LxComponentsConfig.cmake
              ${PROJECT_BINARY_DIR}/LxComponentsConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/LxComponents)
