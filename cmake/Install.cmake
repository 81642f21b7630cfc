# Installation, laid out the way a desktop and a package manager expect:
#   bin/quavelet                     the program
#   lib/quavelet/modules/libquavelet_record.so
#                                    the record of quizzes (SQLite), loaded
#                                    when the first quiz begins
#   lib/quavelet/modules/libquavelet_progress.so
#                                    the progress window (Qt Charts), loaded
#                                    when it is first opened
#   lib/quavelet/modules/libquavelet_audio.so
#                                    the sound (Qt Multimedia), loaded when
#                                    sound is first turned on
#   lib/quavelet/modules/libquavelet_midi.so
#                                    MIDI input (RtMidi: ALSA sequencer, JACK),
#                                    loaded when MIDI input is first turned on
#   share/quavelet/                  the installation folder (the help file);
#                                    an installed copy records it on its first start
#   share/applications/org.quavelet.quavelet.desktop
#   share/metainfo/org.quavelet.quavelet.metainfo.xml
#   share/icons/hicolor/<N>x<N>/apps/org.quavelet.quavelet.png
#   share/icons/hicolor/scalable/apps/org.quavelet.quavelet.svg
#   share/man/man6/quavelet.6.gz
#   share/doc/quavelet/copyright, changelog.gz
# and the Debian package of all of it (make package).

# One id, from the program's web address, names the desktop entry, the
# AppStream component and the icon.
set(QUAVELET_APP_ID "org.quavelet.quavelet")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS quavelet RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The record module, loaded by the program when the first quiz begins, and
# the progress window's, loaded when the window is first opened, the audio
# module, loaded when sound is first turned on, and MIDI input's, loaded when
# MIDI input is first turned on.
install(TARGETS quavelet_record quavelet_progress quavelet_audio quavelet_midi
  LIBRARY DESTINATION "${QUAVELET_MODULE_SUBDIR}")

# The installation folder: the program refuses to start when it is missing.
install(FILES "${PROJECT_SOURCE_DIR}/assets/quavelet.html" DESTINATION "${QUAVELET_DATA_SUBDIR}")
# The help in each language the program speaks.
foreach(language IN LISTS QUAVELET_LANGUAGES)
  install(FILES "${PROJECT_SOURCE_DIR}/assets/quavelet_${language}.html" DESTINATION "${QUAVELET_DATA_SUBDIR}")
endforeach()

set(QUAVELET_DESKTOP_FILE "${PROJECT_SOURCE_DIR}/assets/${QUAVELET_APP_ID}.desktop")
set(QUAVELET_METAINFO_FILE "${PROJECT_SOURCE_DIR}/assets/${QUAVELET_APP_ID}.metainfo.xml")
install(FILES "${QUAVELET_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${QUAVELET_METAINFO_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons"
  FILES_MATCHING PATTERN "${QUAVELET_APP_ID}.png" PATTERN "${QUAVELET_APP_ID}.svg")

# The manual page and the Debian changelog go in compressed, without the
# name and time stamp gzip would otherwise store, so that two builds of one
# source give the same package.
find_program(GZIP gzip REQUIRED)
set(QUAVELET_PACKAGING "${PROJECT_SOURCE_DIR}/packaging")
set(QUAVELET_MANPAGE_GZ "${PROJECT_BINARY_DIR}/quavelet.6.gz")
set(QUAVELET_CHANGELOG_GZ "${PROJECT_BINARY_DIR}/changelog.gz")
function(quavelet_compress source compressed)
  add_custom_command(OUTPUT "${compressed}"
    COMMAND "${GZIP}" -9 -n -c "${source}" > "${compressed}"
    DEPENDS "${source}"
    VERBATIM)
endfunction()
quavelet_compress("${QUAVELET_PACKAGING}/quavelet.6" "${QUAVELET_MANPAGE_GZ}")
quavelet_compress("${QUAVELET_PACKAGING}/changelog" "${QUAVELET_CHANGELOG_GZ}")
add_custom_target(quavelet-docs ALL DEPENDS "${QUAVELET_MANPAGE_GZ}" "${QUAVELET_CHANGELOG_GZ}")
install(FILES "${QUAVELET_MANPAGE_GZ}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${QUAVELET_PACKAGING}/copyright" "${QUAVELET_CHANGELOG_GZ}"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quavelet")

if(QUAVELET_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(APPSTREAMCLI appstreamcli REQUIRED)
  add_test(NAME desktopentry COMMAND "${DESKTOP_FILE_VALIDATE}" "${QUAVELET_DESKTOP_FILE}")
  add_test(NAME metainfo COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic "${QUAVELET_METAINFO_FILE}")
  # Installs into a scratch prefix and checks the layout.
  add_test(NAME install
    COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-install" "${CMAKE_COMMAND}" "${PROJECT_BINARY_DIR}")
  set_tests_properties(install PROPERTIES TIMEOUT 300)
endif()

# --- Debian package ------------------------------------------------------
set(CPACK_PACKAGE_NAME "quavelet")
set(CPACK_PACKAGE_VENDOR "Oblimo Software")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flash-card quiz for learning to read musical notes")
set(CPACK_PACKAGE_DESCRIPTION
  "Quavelet draws one note at a time on a treble staff, a bass staff or both,
and the player names it with a letter button, a typed letter, a drawn piano
keyboard or a guitar fingerboard. Twenty notes make a quiz, against the clock,
and twelve levels widen the range of notes. Every wrong answer is explained.")
set(CPACK_PACKAGE_CONTACT "Oblimo Software <packages@quavelet.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quavelet.org/")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Oblimo Software <packages@quavelet.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries found above only recommend Qt's platform plugins, and
# without one the program cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
