# Installing and packaging. The executable finds its assets at run time in
# ../share/gobble-arena beside its bin folder, so the tree can be installed
# under any prefix (or unpacked anywhere from the .deb).
set(GOBBLE_APP_ID com.halvorn.gobblearena)
set(GOBBLE_PACKAGE_CONTACT "Halvorn <games@halvorn.example>" CACHE STRING "Maintainer of the .deb")
set(GOBBLE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/gobble-arena)

# A game goes where Debian keeps games; the server, a daemon that systemd
# starts, where the system's daemons are (a games package has no usr/bin).
install(TARGETS gobble RUNTIME DESTINATION games)
install(TARGETS gobble-config-server RUNTIME DESTINATION ${CMAKE_INSTALL_SBINDIR})
install(FILES packaging/debian/gobble-config-server.service DESTINATION /lib/systemd/system)
install(FILES packaging/debian/gobble-config-server.default DESTINATION /etc/default
        RENAME gobble-config-server)
install(DIRECTORY DESTINATION /etc/gobble-config-server/settings)
install(FILES packaging/debian/copyright DESTINATION ${GOBBLE_DOC_DIR})

# The changelog and the manual pages, compressed as Debian wants them (no
# name or time in the gzip header, so the package builds the same twice).
# The pages are made from each program's own --help.
set(GOBBLE_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
find_program(GOBBLE_HELP2MAN help2man)
find_program(GOBBLE_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${GOBBLE_PACKAGING_OUT}/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${GOBBLE_PACKAGING_OUT}
                   COMMAND ${GOBBLE_GZIP} -9nc ${CMAKE_SOURCE_DIR}/packaging/debian/changelog > changelog.gz
                   WORKING_DIRECTORY ${GOBBLE_PACKAGING_OUT}
                   DEPENDS packaging/debian/changelog)
set(GOBBLE_PACKAGING_FILES ${GOBBLE_PACKAGING_OUT}/changelog.gz)
function(gobble_manual_page program section summary)
  set(page ${GOBBLE_PACKAGING_OUT}/${program}.${section}.gz)
  add_custom_command(OUTPUT ${page}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${GOBBLE_PACKAGING_OUT}
                     COMMAND ${GOBBLE_HELP2MAN} --no-info --no-discard-stderr --section=${section}
                             --name=${summary} --version-string=${PROJECT_VERSION}
                             --output=${program}.${section} $<TARGET_FILE:${program}>
                     COMMAND ${GOBBLE_GZIP} -9nf ${program}.${section}
                     WORKING_DIRECTORY ${GOBBLE_PACKAGING_OUT}
                     DEPENDS ${program} VERBATIM)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  set(GOBBLE_PACKAGING_FILES ${GOBBLE_PACKAGING_FILES} ${page} PARENT_SCOPE)
endfunction()
if(GOBBLE_HELP2MAN)
  gobble_manual_page(gobble 6 "eat, grow and lead the ranking in a 3D arena")
  gobble_manual_page(gobble-config-server 8 "serve Gobble Arena's remote configuration, push and analytics")
else()
  message(WARNING "help2man missing (scripts/install-deps): the package gets no manual pages")
endif()
add_custom_target(packaging_files ALL DEPENDS ${GOBBLE_PACKAGING_FILES})
install(FILES ${GOBBLE_PACKAGING_OUT}/changelog.gz DESTINATION ${GOBBLE_DOC_DIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gobble-arena)
install(FILES packaging/linux/${GOBBLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/linux/${GOBBLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/linux/icons/256x256/${GOBBLE_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES packaging/linux/icons/scalable/${GOBBLE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gobble-arena)
set(CPACK_PACKAGE_VENDOR Halvorn)
set(CPACK_PACKAGE_CONTACT "${GOBBLE_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://halvorn.example/gobble-arena")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/debian/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY gobble-arena)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Lines of at most 80 characters, as Debian's control files want them.
set(CPACK_PACKAGE_DESCRIPTION
    "An eat-and-grow arena game: steer one of eleven heroes around a small 3D map,
eat props and smaller rivals, grow through the levels and lead the live
ranking when the match ends. Classic and battle modes on four maps.
.
The package also holds gobble-config-server, the maker's server for remote
configuration, push messages and the analytics collector, with a systemd unit
(disabled until enabled).")
# Shared libraries are read off the executable by dpkg-shlibdeps; what is
# loaded by name at run time is listed by hand: the fonts the interface draws
# with, and the opener for links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# FFmpeg and SDL_mixer are opened by name when a video or the sound device
# first opens (platform/video/FfmpegLibrary, audio/sdl/SdlAudio).
foreach(lib libavformat libavcodec libswscale libavutil)
  string(REGEX MATCH "^[0-9]+" major "${FFMPEG_${lib}_VERSION}")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${lib}${major}")
endforeach()
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libsdl2-mixer-2.0-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
