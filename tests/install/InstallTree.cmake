# Installs the build into a fresh prefix, and lays beside it a content folder whose levels do not read.
# cmake -DBUILD_DIR=... -DPREFIX=... -DBROKEN_CONTENT=... -P InstallTree.cmake
file(REMOVE_RECURSE ${PREFIX} ${BROKEN_CONTENT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed: ${status}")
endif()
file(WRITE ${BROKEN_CONTENT}/levels/levels.json "not a levels database")
