include(GenerateExportHeader)
include(GNUInstallDirs)

# Headers a consumer includes as <lx/Name.h>: the build tree mirrors every public header of
# every library into one folder of links, so add_subdirectory consumers and the installed
# package see the same names, and none of our folders is on a consumer's include path.
set(LX_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${LX_INCLUDE_ROOT}/lx)

# lx_add_library(name [SOURCES file...] [EXCLUDE file...] DEPENDS ...): the library Lx::name
# (target lx_name) made of every source under its folder (or of SOURCES), but the EXCLUDE ones.
# Sources are globbed so that adding a class is adding its two files. The library exports
# what its headers mark with LX_NAME_EXPORT (from <lx/LxNameExport.h>) and hides the rest.
# Code of the project that reaches inside (tests, benchmarks, apps) links lx_name_internal,
# which adds the library's own folders to the include path.
function(lx_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  endif()
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}$")
  endforeach()
  set(target lx_${name})
  add_library(${target} ${sources})
  add_library(Lx::${name} ALIAS ${target})
  string(TOUPPER ${name} upper)
  string(SUBSTRING ${name} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${name} 1 -1 rest)
  set(export_header ${LX_INCLUDE_ROOT}/lx/Lx${first}${rest}Export.h)
  generate_export_header(${target} BASE_NAME LX_${upper} EXPORT_FILE_NAME ${export_header})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${name} OUTPUT_NAME lx${name}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    # Installed anywhere, a library finds the libraries it links beside itself.
    INSTALL_RPATH "$ORIGIN")
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})

  set(headers ${sources})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  set(dirs "")
  foreach(header ${headers})
    get_filename_component(dir ${header} DIRECTORY)
    list(APPEND dirs ${dir})
    get_filename_component(file ${header} NAME)
    # One folder holds every library's headers: two headers of one name would overwrite
    # each other there and in the installed package.
    get_property(taken GLOBAL PROPERTY LX_HEADER_${file})
    if(taken AND NOT taken STREQUAL header)
      message(FATAL_ERROR "Two public headers named ${file}: ${taken} and ${header}")
    endif()
    set_property(GLOBAL PROPERTY LX_HEADER_${file} ${header})
    file(CREATE_LINK ${header} ${LX_INCLUDE_ROOT}/lx/${file} SYMBOLIC)
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  target_include_directories(${target}
    PRIVATE ${dirs} ${LX_INCLUDE_ROOT}/lx
    PUBLIC $<BUILD_INTERFACE:${LX_INCLUDE_ROOT}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  add_library(${target}_internal INTERFACE)
  target_include_directories(${target}_internal INTERFACE ${dirs} ${LX_INCLUDE_ROOT}/lx)
  target_link_libraries(${target}_internal INTERFACE ${target})
  set_property(GLOBAL APPEND PROPERTY LX_LIBRARIES ${target})
  set_property(GLOBAL APPEND PROPERTY LX_HEADERS ${headers} ${export_header})
endfunction()

# lx_add_test(name DEPENDS ...): one GoogleTest executable from every source in its folder.
function(lx_add_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE lx_test_main ${ARG_DEPENDS} GTest::gtest Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 900)
endfunction()
