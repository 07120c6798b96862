# Builds projects outside this one against the libraries, the way an application does.
#   MODE installed:    installs the built libraries into STAGE, checks that every library,
#                      header and package file is there, builds the first-chart example and a
#                      C++17 consumer against the package, and checks that a version or a
#                      component the package does not provide is refused.
#   MODE subdirectory: builds the consumer and the example with the source tree added through
#                      add_subdirectory.
# The consumer is run as well: it makes a panel and a chart and checks a value. Any error
# fails. Arguments (-D): MODE, SOURCE_DIR, BUILD_DIR, WORK_DIR, STAGE, GENERATOR, BUILD_TYPE,
# LAUNCHER, SANITIZE (the libraries are built with the sanitizers, so the consumer is too),
# LIBRARIES (file names of the libraries, separated by |), FOLDERS (the libraries' source
# folders, separated by |: every header in them is public).

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Failed (${result}): ${ARGN}\n${out}")
  endif()
endfunction()

# configure_and_build(name source TARGETS target... [SETTINGS -Dcache=value...]): a build
# folder of its own under WORK_DIR, reused from the last run so that only what changed is
# built again.
function(configure_and_build name source)
  cmake_parse_arguments(ARG "" "" "TARGETS;SETTINGS" ${ARGN})
  set(dir ${WORK_DIR}/${name})
  set(sanitize_flags "")
  if(SANITIZE)
    set(flags "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
    set(sanitize_flags "-DCMAKE_CXX_FLAGS=${flags}" "-DCMAKE_EXE_LINKER_FLAGS=${flags}")
  endif()
  run(${CMAKE_COMMAND} -S ${source} -B ${dir} -G ${GENERATOR}
      -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}
      -DLX_SOURCE_DIR=${SOURCE_DIR} ${sanitize_flags} ${ARG_SETTINGS})
  run(${CMAKE_COMMAND} --build ${dir} -j4 --target ${ARG_TARGETS})
  message(STATUS "Built ${name}")
endfunction()

function(check_installed)
  string(REPLACE "|" ";" libraries "${LIBRARIES}")
  foreach(library ${libraries})
    if(NOT EXISTS ${STAGE}/lib/${library})
      message(FATAL_ERROR "The package lacks the library ${library}")
    endif()
  endforeach()
  string(REPLACE "|" ";" folders "${FOLDERS}")
  list(TRANSFORM folders APPEND /*.h OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE headers ${patterns})
  file(GLOB export_headers ${BUILD_DIR}/include/lx/Lx*Export.h)
  if(NOT headers OR NOT export_headers)
    message(FATAL_ERROR "No headers in ${FOLDERS}, or no export headers in ${BUILD_DIR}")
  endif()
  foreach(header ${headers} ${export_headers})
    get_filename_component(name ${header} NAME)
    if(NOT EXISTS ${STAGE}/include/lx/${name} OR IS_SYMLINK ${STAGE}/include/lx/${name})
      message(FATAL_ERROR "The package lacks the header <lx/${name}> (${header})")
    endif()
  endforeach()
  foreach(file LxComponentsConfig.cmake LxComponentsConfigVersion.cmake LxComponentsTargets.cmake)
    if(NOT EXISTS ${STAGE}/lib/cmake/LxComponents/${file})
      message(FATAL_ERROR "The package lacks lib/cmake/LxComponents/${file}")
    endif()
  endforeach()
endfunction()

# refused(name settings...): the consumer's configuration against the package fails with a
# message about the package.
function(refused name)
  set(dir ${WORK_DIR}/consumer-refused)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/package/consumer -B ${dir}
                  -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${STAGE} -DLX_SOURCE_DIR=${SOURCE_DIR}
                  ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(REMOVE_RECURSE ${dir})
  if(result EQUAL 0 OR NOT out MATCHES "LxComponents")
    message(FATAL_ERROR "The package did not refuse ${name}:\n${out}")
  endif()
endfunction()

if(MODE STREQUAL "installed")
  file(REMOVE_RECURSE ${STAGE})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} --config ${BUILD_TYPE})
  check_installed()
  configure_and_build(first-chart-installed ${SOURCE_DIR}/examples/first-chart
                      TARGETS first-chart SETTINGS -DCMAKE_PREFIX_PATH=${STAGE})
  configure_and_build(consumer-installed ${SOURCE_DIR}/tests/package/consumer
                      TARGETS consumer first-chart SETTINGS -DCMAKE_PREFIX_PATH=${STAGE})
  run(${WORK_DIR}/consumer-installed/consumer)
  refused("version 0.2" -DLX_CONSUMER_VERSION=0.2)
  refused("a component it lacks" -DLX_CONSUMER_COMPONENTS=nosuchlib)
elseif(MODE STREQUAL "subdirectory")
  configure_and_build(consumer-subdirectory ${SOURCE_DIR}/tests/package/consumer
                      TARGETS consumer first-chart SETTINGS -DLX_CONSUMER_FROM_SOURCE=ON)
  run(${WORK_DIR}/consumer-subdirectory/consumer)
else()
  message(FATAL_ERROR "MODE must be installed or subdirectory, not '${MODE}'")
endif()
