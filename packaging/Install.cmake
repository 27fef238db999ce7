# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game like a desktop program and packages it as a .deb:
#
#   games/tallyvine                                    where Debian keeps the programs of games
#   share/tallyvine/misc34.ICO ... misc37.ICO          the suit pictures, found there when the
#                                                       working directory lacks them
#   share/applications/com.zentrova.tallyvine.desktop  the menu entry, naming PREFIX/games/tallyvine
#   share/metainfo/com.zentrova.tallyvine.metainfo.xml
#   share/mime/packages/com.zentrova.tallyvine.xml     the saved-game file type, *.sve
#   share/icons/hicolor/SIZExSIZE/apps/tallyvine.png   the heart, at every size the theme asks for
#   share/man/man6/tallyvine.6.gz                      the manual page
#   share/doc/tallyvine/copyright, changelog.gz        the licence terms and the release history
#
# The program finds its pictures in ../share/tallyvine from its own folder, so games and share
# are spelled out rather than taken from GNUInstallDirs.

set(TALLYVINE_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TALLYVINE_APP_ID com.zentrova.tallyvine)
set(TALLYVINE_ICON_SIZES 16 32 48 64 128 256)

add_executable(makeappicon ${TALLYVINE_PACKAGING_DIR}/makeappicon.cpp)
set_target_properties(makeappicon PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
target_link_libraries(makeappicon PRIVATE tallyvine_suitart Qt6::Gui)

set(app_icon_files)
foreach(size IN LISTS TALLYVINE_ICON_SIZES)
  list(APPEND app_icon_files ${TALLYVINE_ICON_DIR}/${size}x${size}/tallyvine.png)
endforeach()
add_custom_command(
  OUTPUT ${app_icon_files}
  COMMAND makeappicon ${TALLYVINE_ICON_DIR} ${TALLYVINE_ICON_SIZES}
  DEPENDS makeappicon
  COMMENT "Drawing the application icon"
  VERBATIM)
add_custom_target(app_icons ALL DEPENDS ${app_icon_files})

# The manual page and the changelog go compressed, without a name or time stamp in the gzip
# header, so that two builds of the same sources give the same package.
set(TALLYVINE_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/tallyvine.6.gz)
set(TALLYVINE_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${TALLYVINE_MAN_PAGE}
  COMMAND gzip -9n -c ${TALLYVINE_PACKAGING_DIR}/tallyvine.6 > ${TALLYVINE_MAN_PAGE}
  DEPENDS ${TALLYVINE_PACKAGING_DIR}/tallyvine.6
  COMMENT "Compressing the manual page")
add_custom_command(
  OUTPUT ${TALLYVINE_CHANGELOG}
  COMMAND gzip -9n -c ${TALLYVINE_PACKAGING_DIR}/changelog > ${TALLYVINE_CHANGELOG}
  DEPENDS ${TALLYVINE_PACKAGING_DIR}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(packaging_docs ALL DEPENDS ${TALLYVINE_MAN_PAGE} ${TALLYVINE_CHANGELOG})

# The newest changelog entry names the version being built; a package whose changelog stops at
# an older release would tell its users the wrong history.
file(STRINGS ${TALLYVINE_PACKAGING_DIR}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^tallyvine \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${changelog_head}', "
                      "not with an entry for version ${PROJECT_VERSION}")
endif()

install(TARGETS tallyvine RUNTIME DESTINATION games)
# A stripped install (cpack, cmake --install --strip) also drops the compiler's version strings
# that the C runtime's start files bring along, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/tallyvine\")
  endif()")
set(suit_picture_files)
foreach(file IN LISTS TALLYVINE_SUIT_FILES)
  list(APPEND suit_picture_files ${TALLYVINE_RUN_DIR}/${file})
endforeach()
install(FILES ${suit_picture_files} DESTINATION share/tallyvine)
# The menu entry names the installed program by its full path: games/ is on the PATH of a login
# shell, but not on every PATH a desktop starts programs with (root's, a systemd user session's).
# The prefix is only known once installing, so the entry is written then.
install(CODE "
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${TALLYVINE_APP_ID}.desktop\")
  message(STATUS \"Installing: \${entry}\")
  file(READ \"${TALLYVINE_PACKAGING_DIR}/${TALLYVINE_APP_ID}.desktop\" text)
  string(REGEX REPLACE \"\nExec=tallyvine\" \"\nExec=\${CMAKE_INSTALL_PREFIX}/games/tallyvine\"
         text \"\${text}\")
  file(WRITE \"\${entry}\" \"\${text}\")
  file(CHMOD \"\${entry}\" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)")
install(FILES ${TALLYVINE_PACKAGING_DIR}/${TALLYVINE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# The saved-game type; the shared-mime-info package's trigger on this folder registers it.
install(FILES ${TALLYVINE_PACKAGING_DIR}/${TALLYVINE_APP_ID}.xml DESTINATION share/mime/packages)
foreach(size IN LISTS TALLYVINE_ICON_SIZES)
  install(FILES ${TALLYVINE_ICON_DIR}/${size}x${size}/tallyvine.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${TALLYVINE_MAN_PAGE} DESTINATION share/man/man6)
# The package carries its version without a Debian revision, so Debian counts it as native and
# looks for the changelog as changelog.gz.
install(FILES ${TALLYVINE_PACKAGING_DIR}/copyright ${TALLYVINE_CHANGELOG}
        DESTINATION share/doc/tallyvine)

# cpack -G DEB: the library dependencies are found by dpkg-shlibdeps from what the program links;
# fonts are data, so they are named here: those that stand in for the faces the windows ask for,
# and a sans face for the desktop's default font. Without DejaVu, a system whose only fonts are
# Liberation's resolves "sans-serif" to Liberation Mono, and every dialog, menu and button in the
# default font comes out in a typewriter face.
set(CPACK_PACKAGE_NAME tallyvine)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tallyvine maintainers")
set(CPACK_PACKAGE_CONTACT "Seed 0bcc416c maintainers <maintainers@users.noreply.c-seed-0bcc416c.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game of twenty-one against the dealer")
set(CPACK_PACKAGE_DESCRIPTION "Tallyvine is a single-player card game of twenty-one. Bid before every
hand, draw cards with Hit Me or stand with Hold; the dealer draws to 17.
Games can be saved to and loaded from small saved-game files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-kaushanscript, fonts-dejavu-core")
# Native Wayland only for those who ask for it: without it Qt runs through XWayland, where it
# would otherwise draw its own window decorations.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)
include(CPack)
