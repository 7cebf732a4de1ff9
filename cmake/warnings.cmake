# The compiler warnings every target of the project is built with: an
# INTERFACE target, linked PRIVATE, so that nothing outside the project
# (the headers of gtest, benchmark and SDL, included as system headers) is
# held to them.
option(SIMLINEA_WERROR "Treat compiler warnings as errors" OFF)

add_library(simlinea_warnings INTERFACE)
target_compile_options(simlinea_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  $<$<BOOL:${SIMLINEA_WERROR}>:-Werror>)

# Links simlinea_warnings, PRIVATE, to every library and program defined in
# DIR and the folders below it; called once, after the last add_subdirectory,
# so a target added in any folder is covered without a line of its own.
function(simlinea_link_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      target_link_libraries(${target} PRIVATE simlinea_warnings)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    # Only the project's own folders: not googletest's sources, which the
    # browser build compiles itself.
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${subdir}" own)
    if(own)
      simlinea_link_warnings(${subdir})
    endif()
  endforeach()
endfunction()
