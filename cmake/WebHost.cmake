# The web page: the game with the web host, its assets in packages beside it
# (build-web/confetti-lane.html, .js, .wasm, packages.json, packages/*.pack, and index.html, the
# page again), a web app manifest and a service worker. The assets come from a native build's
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
  "-sEXPORTED_FUNCTIONS=_main,_wedding_back,_wedding_node_box,_wedding_enter_stage,_wedding_changing_stage"
  "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString"
  -sFORCE_FILESYSTEM=1
  -sMAX_WEBGL_VERSION=2
  "SHELL:--shell-file ${WEB_SHELL}")
set_property(TARGET confetti-lane APPEND PROPERTY LINK_DEPENDS ${WEB_SHELL})

# The assets in packages by stage, fetched by the page (shell.html) into the module's /assets.
set(WEB_PACKAGER ${CMAKE_SOURCE_DIR}/scripts/web-packages)
set(WEB_WORKER ${CMAKE_SOURCE_DIR}/src/host/web/service-worker.js)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packages.json
  COMMAND python3 ${WEB_PACKAGER} ${WEDDING_WEB_ASSETS} ${CMAKE_BINARY_DIR}
  DEPENDS ${WEB_PACKAGER} ${WEDDING_WEB_ASSETS}/.stamp
  COMMENT "Packing the assets by stage")
add_custom_target(web-packages ALL DEPENDS ${CMAKE_BINARY_DIR}/packages.json)
add_dependencies(confetti-lane web-packages)
# The page is also the folder's index, so that a server answers "/" with the game.
add_custom_command(TARGET confetti-lane POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy confetti-lane.html index.html
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
# The manifest and the service worker carry a version of the whole page, so they follow the link.
add_custom_command(TARGET confetti-lane POST_BUILD
  COMMAND python3 ${WEB_PACKAGER} --installable ${WEDDING_WEB_ASSETS} ${CMAKE_BINARY_DIR} ${WEB_WORKER}
  VERBATIM)
set_property(TARGET confetti-lane APPEND PROPERTY LINK_DEPENDS ${WEB_WORKER})
