# The web page: the game with the web host, its assets packed beside it
# (build-web/confetti-lane.html, .js, .wasm, .data, and index.html, the page again). The assets come from a native build's
# artgen (WEDDING_WEB_ASSETS), which the web build cannot run itself.
if(NOT WEDDING_WEB_ASSETS OR NOT EXISTS ${WEDDING_WEB_ASSETS}/.stamp)
  message(FATAL_ERROR "WEDDING_WEB_ASSETS must name the assets folder of a native build")
endif()

file(GLOB WEB_HOST_SOURCES CONFIGURE_DEPENDS src/host/web/*.cpp)
add_executable(confetti-lane ${WEB_HOST_SOURCES})
target_link_libraries(confetti-lane PRIVATE host PkgConfig::SDL2)
set_target_properties(confetti-lane PROPERTIES SUFFIX ".html")
set(WEB_SHELL ${CMAKE_SOURCE_DIR}/src/host/web/shell.html)
target_link_options(confetti-lane PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  # Debian's HTML minifier crashes at -O2.
  -sMINIFY_HTML=0
  # SDL's audio opening needs $autoResumeAudioContext and $dynCall; without them it throws and the
  # page stays black. In a file: the names' "$" would not survive the shell.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-functions.json
  "-sEXPORTED_FUNCTIONS=_main,_wedding_back,_wedding_node_box"
  "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString"
  -sFORCE_FILESYSTEM=1
  -sMAX_WEBGL_VERSION=2
  "SHELL:--shell-file ${WEB_SHELL}"
  # Each option with its value in one piece: CMake folds repeated options into one.
  "SHELL:--preload-file ${WEDDING_WEB_ASSETS}@/assets"
  "SHELL:--exclude-file ${WEDDING_WEB_ASSETS}/.stamp"
  # The desktop icons are installed beside the game, never loaded by it.
  "SHELL:--exclude-file ${WEDDING_WEB_ASSETS}/desktop")
set_property(TARGET confetti-lane APPEND PROPERTY LINK_DEPENDS ${WEB_SHELL} ${WEDDING_WEB_ASSETS}/.stamp)
# The page is also the folder's index, so that a server answers "/" with the game.
add_custom_command(TARGET confetti-lane POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy confetti-lane.html index.html
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
