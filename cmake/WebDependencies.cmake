# The web build's libraries: wasm builds from Debian's source packages in the prefix
# that scripts/web-libraries makes (WEDDING_WEB_PREFIX), under the target names the
# native build gets from pkg-config and find_package. They are linked by path:
# "-lSDL2_mixer" would make emscripten pick its own (downloading) port instead.
if(NOT WEDDING_WEB_PREFIX OR NOT EXISTS ${WEDDING_WEB_PREFIX}/.complete)
  message(FATAL_ERROR "WEDDING_WEB_PREFIX must name the prefix of scripts/web-libraries")
endif()

function(wedding_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set(libs)
  foreach(lib ${ARG_LIBS})
    list(APPEND libs ${WEDDING_WEB_PREFIX}/lib/${lib})
  endforeach()
  set(includes ${WEDDING_WEB_PREFIX}/include)
  foreach(dir ${ARG_INCLUDES})
    list(APPEND includes ${WEDDING_WEB_PREFIX}/include/${dir})
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
                                           INTERFACE_INCLUDE_DIRECTORIES "${includes}")
endfunction()

wedding_web_library(PkgConfig::SDL2 LIBS libSDL2_mixer.a libSDL2.a INCLUDES SDL2)
wedding_web_library(PkgConfig::PIXMAN LIBS libpixman-1.a INCLUDES pixman-1)
wedding_web_library(ZLIB::ZLIB LIBS libz.a)
wedding_web_library(PNG::PNG LIBS libpng16.a)
set_property(TARGET PNG::PNG APPEND PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
wedding_web_library(JPEG::JPEG LIBS libjpeg.a)
wedding_web_library(pugixml::pugixml LIBS libpugixml.a)
wedding_web_library(nlohmann_json::nlohmann_json)
