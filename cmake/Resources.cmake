# Stages content/resources next to the executables, together with the generated build record and clips.

# git_value(<variable> <fallback> <git arguments>...): a checkout without git still builds.
function(git_value variable fallback)
  execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed OR NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
    set(value ${fallback})
  endif()
  string(REPLACE "'" "''" value "${value}")
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

git_value(BUILD_COMMIT unknown rev-parse HEAD)
git_value(BUILD_BRANCH unknown rev-parse --abbrev-ref HEAD)
git_value(BUILD_NUMBER 0 rev-list --count HEAD)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build.yaml.in build.yaml @ONLY)
if(EXISTS ${PROJECT_SOURCE_DIR}/.git/logs/HEAD)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/.git/logs/HEAD)
endif()

set(VELORA_STAGED_RESOURCES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content/resources)

# The music and sound effects are synthesised into the staged folder, never kept as files in the tree. The
# tool is always optimized, so that staging stays quick in any build.
file(GLOB clip_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/audio/*.cpp)
add_executable(make_clips ${clip_sources})
target_link_libraries(make_clips PRIVATE engine)
target_compile_options(make_clips PRIVATE -O2)
velora_strict_warnings(make_clips)

file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/resources/*)
# The list is a dependency too, so that deleting a resource restages the folder.
file(CONFIGURE OUTPUT resources.list CONTENT "@resource_files@" @ONLY)
add_custom_command(
  OUTPUT resources.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VELORA_STAGED_RESOURCES}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/content/resources ${VELORA_STAGED_RESOURCES}
  COMMAND ${CMAKE_COMMAND} -E copy build.yaml ${VELORA_STAGED_RESOURCES}/Settings/build.yaml
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:make_clips> ${VELORA_STAGED_RESOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch resources.stamp
  DEPENDS ${resource_files} ${PROJECT_BINARY_DIR}/resources.list ${PROJECT_BINARY_DIR}/build.yaml make_clips
  COMMENT "Staging resources and generating the clips")
add_custom_target(resources DEPENDS resources.stamp)
