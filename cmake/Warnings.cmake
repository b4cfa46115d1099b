# Shared compile settings for every project target.
function(tidewatch_target_setup target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion
    -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual)
  # g++ 12 at -O3 reports overlapping copies inside libstdc++'s own "text" + std::string joins
  # (GCC bug 105329, a g++ 12 regression); the warning says nothing about this project's code there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(TIDEWATCH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Collects the sources of one layer folder, leaving out the listed sub-folders.
function(tidewatch_layer_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(skip IN LISTS ARGN)
    list(FILTER found EXCLUDE REGEX "${dir}/${skip}/")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
