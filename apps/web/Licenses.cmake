# Writes the page's licenses.txt: the terms of the others' works the page ships, each under its name.
#   cmake -DOUT=FILE -DSDL2_LICENSE=FILE -P Licenses.cmake
set(works
  "DejaVu Sans Bold, the interface's font|/usr/share/doc/fonts-dejavu-core/copyright"
  "SDL2|${SDL2_LICENSE}"
  "GLM|/usr/share/doc/libglm-dev/copyright"
  "JSON for Modern C++|/usr/share/doc/nlohmann-json3-dev/copyright"
  "stb|/usr/share/doc/libstb-dev/copyright"
  "Emscripten, its runtime and the C and C++ libraries it compiles in|/usr/share/doc/emscripten/copyright")
file(WRITE ${OUT} "Tidewatch's web page ships these works of others, under the terms that follow each name.\n")
foreach(work IN LISTS works)
  string(REPLACE "|" ";" parts "${work}")
  list(GET parts 0 name)
  list(GET parts 1 path)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "The terms of ${name} are not at ${path}")
  endif()
  file(READ "${path}" text)
  file(APPEND ${OUT} "\n==== ${name} ====\n\n${text}")
endforeach()
