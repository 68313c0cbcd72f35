# Installing the desktop game (cmake --install build --prefix P) and packaging it
# for Debian (cpack -G DEB, made by scripts/package):
#   P/bin/confetti-lane
#   P/share/confetti-lane/                   the generated assets (found from bin/ by the binary)
#   P/share/applications/, P/share/metainfo/ the desktop entry and the AppStream metainfo
#   P/share/icons/hicolor/NxN/apps/          the icon, drawn by artgen
#   P/share/doc/confetti-lane/               README.md, the --help text and the licence (copyright)
#   P/share/man/man6/confetti-lane.6.gz      the man page (its options are the --help text)
# The binary finds its assets at ../share/confetti-lane from its own folder
# (host/AssetFolder.h), so the destinations are fixed rather than taken from GNUInstallDirs.

set(WEDDING_APP_ID org.confettilane.ConfettiLane)
set(WEDDING_PACKAGE_NAME confetti-lane)
set(WEDDING_DOC_DIR share/doc/${WEDDING_PACKAGE_NAME})

# The one version of the game is the one `confetti-lane --version` prints.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/game/GameVersion.cpp WEDDING_VERSION_LINE REGEX "return \"[0-9.]+\"")
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" WEDDING_VERSION "${WEDDING_VERSION_LINE}")
if(NOT WEDDING_VERSION)
  message(FATAL_ERROR "no version found in src/game/GameVersion.cpp")
endif()

set(WEDDING_HELP_FILE ${CMAKE_BINARY_DIR}/doc/confetti-lane-help.txt)
set(WEDDING_MAN_PAGE ${CMAKE_BINARY_DIR}/doc/confetti-lane.6.gz)
add_custom_command(
  OUTPUT ${WEDDING_HELP_FILE} ${WEDDING_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:confetti-lane> -DOUTPUT_DIR=${CMAKE_BINARY_DIR}/doc
          -P ${CMAKE_SOURCE_DIR}/cmake/WriteHelp.cmake
  DEPENDS confetti-lane ${CMAKE_SOURCE_DIR}/cmake/WriteHelp.cmake
  COMMENT "Writing the usage text and man page of confetti-lane")
add_custom_target(wedding_help ALL DEPENDS ${WEDDING_HELP_FILE} ${WEDDING_MAN_PAGE})

install(TARGETS confetti-lane RUNTIME DESTINATION bin)
# artgen's desktop/ folder holds the icons, which go to the icon theme instead.
install(DIRECTORY ${WEDDING_ASSET_DIR}/ DESTINATION share/${WEDDING_PACKAGE_NAME}
        PATTERN desktop EXCLUDE PATTERN .stamp EXCLUDE)
install(DIRECTORY ${WEDDING_ASSET_DIR}/desktop/icons/ DESTINATION share/icons)
install(FILES packaging/${WEDDING_APP_ID}.desktop DESTINATION share/applications)
install(FILES packaging/${WEDDING_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES README.md ${WEDDING_HELP_FILE} DESTINATION ${WEDDING_DOC_DIR})
# Named as Debian keeps a package's licence.
install(FILES LICENSE DESTINATION ${WEDDING_DOC_DIR} RENAME copyright)
install(FILES ${WEDDING_MAN_PAGE} DESTINATION share/man/man6)

# Installs into a temporary prefix, runs the installed game headless from elsewhere and
# validates the desktop entry and the metainfo.
add_test(NAME install_test
         COMMAND ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR} ${WEDDING_APP_ID})
set_tests_properties(install_test PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")

# --- Debian package ----------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${WEDDING_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${WEDDING_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Confetti Lane, a wedding picture-book game for children")
set(CPACK_PACKAGE_DESCRIPTION
    "Confetti Lane is a touch-screen game for children: a street of shops, a facial
treatment, hair wash and styling, makeup painted with a finger, dress-up of the bride,
her bridesmaid and the groom, a room to furnish, and a closing wedding show. Plays with
a mouse or a touch screen. MIT licence.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "The Confetti Lane developers <maintainers@confettilane.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime libraries the binary really links (SDL2, SDL2_mixer, pixman, libpng,
# libjpeg, pugixml, zlib, the C++ runtime), found by dpkg-shlibdeps from the binary itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Mailing a photo opens the mail program through xdg-email.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
include(CPack)
