# Every header compiles on its own: one generated translation unit per header, including only that
# header, all in one object library that is built and never linked. The build tracks each unit's
# includes, so only the units of changed headers build again.
function(tidewatch_header_check)
  set(folders engine velora game content apps bench)
  if(TARGET GTest::gtest)
    list(APPEND folders tests)
  endif()
  # Without SDL the desktop back-end, the desktop program and their tests are not built.
  # The browser's parts build only for the web.
  set(skip "(platform/web|apps/web)/")
  if(NOT TARGET tidewatch_sdl)
    set(skip "(platform/sdl|platform/web|platform_sdl|apps/desktop|apps/web)/")
  endif()
  set(units)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(header IN LISTS headers)
      if(skip AND header MATCHES "${skip}")
        continue()
      endif()
      set(unit ${PROJECT_BINARY_DIR}/header-check/${header}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
      list(APPEND units ${unit})
    endforeach()
  endforeach()
  add_library(tidewatch_header_check OBJECT ${units})
  # Each header is compiled alone, never merged with others into one unit.
  set_target_properties(tidewatch_header_check PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(tidewatch_header_check PRIVATE tidewatch_content nlohmann_json::nlohmann_json)
  if(TARGET GTest::gtest)
    target_link_libraries(tidewatch_header_check PRIVATE GTest::gtest GTest::gmock)
  endif()
  if(TARGET tidewatch_sdl)
    target_link_libraries(tidewatch_header_check PRIVATE tidewatch_sdl)
    target_include_directories(tidewatch_header_check SYSTEM PRIVATE ${STB_INCLUDE_DIR})
  endif()
  # The standard and outside headers are parsed once, in a precompiled header, so each unit only parses
  # the project's own headers; a project header that leans on one of these without including it goes
  # unnoticed here.
  target_precompile_headers(tidewatch_header_check PRIVATE <algorithm> <array> <atomic> <chrono> <cmath>
    <concepts> <condition_variable> <coroutine> <cstddef> <cstdint> <cstdlib> <deque> <filesystem>
    <functional> <initializer_list> <limits> <map> <memory> <mutex> <new> <optional> <ostream> <set>
    <span> <stdexcept> <string> <string_view> <thread> <type_traits> <typeindex> <typeinfo>
    <unordered_map> <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <nlohmann/json_fwd.hpp> $<$<TARGET_EXISTS:GTest::gtest>:<gtest/gtest.h$<ANGLE-R>>)
  tidewatch_target_setup(tidewatch_header_check)
endfunction()
