# The web build (emcmake) sees none of the system's CMake packages. The header-only libraries come through
# a folder of links, never through -I/usr/include (which would mix the host's C library into the
# WebAssembly build); SDL2 comes from its own web build, which tools/web.sh makes once.
set(TIDEWATCH_WEB_SDL2_PREFIX "" CACHE PATH "Install prefix of SDL2 built for the web")
if(NOT EXISTS "${TIDEWATCH_WEB_SDL2_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No SDL2 for the web under \"${TIDEWATCH_WEB_SDL2_PREFIX}\": build the web version "
    "with tools/web.sh, which builds SDL2 first")
endif()

set(TIDEWATCH_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${TIDEWATCH_WEB_INCLUDE})
foreach(library glm nlohmann stb)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run tools/setup.sh")
  endif()
  file(CREATE_LINK /usr/include/${library} ${TIDEWATCH_WEB_INCLUDE}/${library} SYMBOLIC)
endforeach()

# <coroutine> as the standard names it (cmake/web/coroutine); system headers, so its warnings stay quiet.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web)
# Its clang finds the coroutine traits in std::experimental, and says so on every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${TIDEWATCH_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${TIDEWATCH_WEB_INCLUDE})

# The save writer and the ad network keep their own threads in the browser too (web workers on shared
# memory), so every object, SDL2's included, is built for threads.
add_compile_options(-pthread)
add_link_options(-pthread)
add_library(Threads::Threads INTERFACE IMPORTED)
# The JSON reader catches what the parser throws; emscripten only lets exceptions be caught when asked.
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0)
add_link_options(-sDISABLE_EXCEPTION_CATCHING=0)

add_library(SDL2::SDL2 STATIC IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES
  IMPORTED_LOCATION ${TIDEWATCH_WEB_SDL2_PREFIX}/lib/libSDL2.a
  INTERFACE_INCLUDE_DIRECTORIES ${TIDEWATCH_WEB_SDL2_PREFIX}/include)
set(SDL2_FOUND TRUE)

# Debian ships stb's implementations as a host library; the web build compiles them from the headers.
set(STB_INCLUDE_DIR ${TIDEWATCH_WEB_INCLUDE})
add_library(tidewatch_stb STATIC ${PROJECT_SOURCE_DIR}/engine/platform/web/StbImplementations.cpp)
target_include_directories(tidewatch_stb SYSTEM PRIVATE ${TIDEWATCH_WEB_INCLUDE})
set(STB_LIBRARY tidewatch_stb)
