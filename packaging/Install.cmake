# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game like a desktop program, into the folders of GNUInstallDirs (shown here with
# their defaults, under CMAKE_INSTALL_PREFIX):
#
#   games/tallyvine                                    TALLYVINE_INSTALL_GAMESDIR: where Debian
#                                                       keeps the programs of games
#   share/applications/com.zentrova.tallyvine.desktop  the menu entry, naming PREFIX/games/tallyvine
#   share/metainfo/com.zentrova.tallyvine.metainfo.xml
#   share/mime/packages/com.zentrova.tallyvine.xml     the saved-game file type, *.sve
#                                                       (these three in every language of the game)
#   share/icons/hicolor/SIZExSIZE/apps/tallyvine.png   the heart, at every size the theme asks for
#   share/man/man6/tallyvine.6.gz                      the manual page
#   share/doc/tallyvine/LICENSE                        the licence (TALLYVINE_INSTALL_DOCS, on by
#                                                       default)
#
# Every file is installed by install(FILES) or install(TARGETS), so all of them are listed in
# install_manifest.txt. The menu entry and the manual page name the folders of the prefix given
# when configuring. The build needs nothing outside the release tarball (scripts/release-tarball.sh):
# debian/ builds the Debian package from this install, but the install does not read debian/.

include(GNUInstallDirs)
set(TALLYVINE_INSTALL_GAMESDIR games CACHE STRING
    "Folder of the program, under the prefix (Debian keeps games in games; bin is the usual elsewhere)")
set(TALLYVINE_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TALLYVINE_ICON_SIZES 16 32 48 64 128 256)

# The full paths the installed files name.
if(IS_ABSOLUTE "${TALLYVINE_INSTALL_GAMESDIR}")
  set(TALLYVINE_FULL_GAMESDIR "${TALLYVINE_INSTALL_GAMESDIR}")
else()
  set(TALLYVINE_FULL_GAMESDIR "${CMAKE_INSTALL_PREFIX}/${TALLYVINE_INSTALL_GAMESDIR}")
endif()
set(TALLYVINE_FULL_METAINFODIR "${CMAKE_INSTALL_FULL_DATADIR}/metainfo")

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

# The menu entry, the metainfo and the file type in every language of the game, from the game's
# own catalogues (context "Packaging"): the files in packaging/ are their English, and
# translateentries adds a line for each language of TALLYVINE_LANGUAGES. It reads catalogues of
# its own, made from the same .ts files as the program's.
add_executable(translateentries ${TALLYVINE_PACKAGING_DIR}/translateentries.cpp)
set_target_properties(translateentries PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
target_link_libraries(translateentries PRIVATE Qt6::Core)
# Ninja makes the folders of a command's outputs, make does not.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging/catalogues ${TALLYVINE_TRANSLATED_DIR})
set(packaging_catalogues)
foreach(language IN LISTS TALLYVINE_LANGUAGES)
  set(ts ${CMAKE_SOURCE_DIR}/translations/tallyvine_${language}.ts)
  set(qm ${CMAKE_BINARY_DIR}/packaging/catalogues/tallyvine_${language}.qm)
  add_custom_command(
    OUTPUT ${qm}
    COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    VERBATIM)
  list(APPEND packaging_catalogues ${qm})
endforeach()
set(packaging_entries)
foreach(file ${TALLYVINE_APP_ID}.desktop ${TALLYVINE_APP_ID}.metainfo.xml ${TALLYVINE_APP_ID}.xml)
  add_custom_command(
    OUTPUT ${TALLYVINE_TRANSLATED_DIR}/${file}
    COMMAND translateentries ${TALLYVINE_TRANSLATED_DIR}/${file} ${TALLYVINE_PACKAGING_DIR}/${file}
            ${packaging_catalogues}
    DEPENDS translateentries ${TALLYVINE_PACKAGING_DIR}/${file} ${packaging_catalogues}
    COMMENT "Translating ${file}"
    VERBATIM)
  list(APPEND packaging_entries ${TALLYVINE_TRANSLATED_DIR}/${file})
endforeach()

# The menu entry, with the installed program's full path (see DesktopEntry.cmake for why).
add_custom_command(
  OUTPUT ${TALLYVINE_DESKTOP_ENTRY}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${TALLYVINE_TRANSLATED_DIR}/${TALLYVINE_APP_ID}.desktop
          -DOUTPUT=${TALLYVINE_DESKTOP_ENTRY} "-DPROGRAM=${TALLYVINE_FULL_GAMESDIR}/tallyvine"
          -P ${TALLYVINE_PACKAGING_DIR}/DesktopEntry.cmake
  # The script leaves a file whose text is the same as it was; it is new all the same.
  COMMAND ${CMAKE_COMMAND} -E touch ${TALLYVINE_DESKTOP_ENTRY}
  DEPENDS ${TALLYVINE_TRANSLATED_DIR}/${TALLYVINE_APP_ID}.desktop
          ${TALLYVINE_PACKAGING_DIR}/DesktopEntry.cmake
  COMMENT "Naming the installed program in the menu entry"
  VERBATIM)
add_custom_target(packaging_entries ALL DEPENDS ${packaging_entries} ${TALLYVINE_DESKTOP_ENTRY})

# The manual page names the folders of this prefix. It goes compressed, without a name or time
# stamp in the gzip header, so that two builds of the same sources give the same package.
configure_file(${TALLYVINE_PACKAGING_DIR}/tallyvine.6.in ${CMAKE_BINARY_DIR}/packaging/tallyvine.6
               @ONLY)
set(TALLYVINE_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/tallyvine.6.gz)
add_custom_command(
  OUTPUT ${TALLYVINE_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_BINARY_DIR}/packaging/tallyvine.6
          -DOUTPUT=${TALLYVINE_MAN_PAGE} -P ${TALLYVINE_PACKAGING_DIR}/Gzip.cmake
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/tallyvine.6 ${TALLYVINE_PACKAGING_DIR}/Gzip.cmake
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(packaging_docs ALL DEPENDS ${TALLYVINE_MAN_PAGE})

install(TARGETS tallyvine RUNTIME DESTINATION ${TALLYVINE_INSTALL_GAMESDIR})
# A stripped install (cmake --install --strip) also drops the compiler's version strings that
# the C runtime's start files bring along, as Debian's own packages do.
if(IS_ABSOLUTE "${TALLYVINE_INSTALL_GAMESDIR}")
  set(installed_program "${TALLYVINE_INSTALL_GAMESDIR}/tallyvine")
else()
  set(installed_program "\${CMAKE_INSTALL_PREFIX}/${TALLYVINE_INSTALL_GAMESDIR}/tallyvine")
endif()
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}${installed_program}\")
  endif()")
install(FILES ${TALLYVINE_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TALLYVINE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The saved-game type; the shared-mime-info package's trigger on this folder registers it.
install(FILES ${TALLYVINE_MIME_TYPE} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size IN LISTS TALLYVINE_ICON_SIZES)
  install(FILES ${TALLYVINE_ICON_DIR}/${size}x${size}/tallyvine.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${TALLYVINE_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The licence, for an install of its own (cmake --install). A package build may turn this off and
# leave the licence terms to its own tools (Debian's copyright file).
option(TALLYVINE_INSTALL_DOCS "Install the licence in the doc folder" ON)
if(TALLYVINE_INSTALL_DOCS)
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
