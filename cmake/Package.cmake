# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder makes the Debian package of what `cmake --install` puts in
# place, with the copyright and changelog files Debian asks of every package.
set(QUILLORY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillory)
install(FILES ${CMAKE_SOURCE_DIR}/res/debian/copyright DESTINATION ${QUILLORY_DOC_DIR})
set(changelog_gz ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/debian
                   COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_SOURCE_DIR}/res/debian/changelog > ${changelog_gz}
                   DEPENDS ${CMAKE_SOURCE_DIR}/res/debian/changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${QUILLORY_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VENDOR Tarvelin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tarvelin <quillory@tarvelin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep the records of meetings")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quillory keeps the details, agenda, attendees, to-do items, minutes and
documents of meetings, shows them by calendar, searches them and exports a
meeting as HTML, PDF, word-processor document, spreadsheet or meeting request.
.
quillory-cli reaches the same records from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarvelin.example/quillory")
# The libraries come from dpkg-shlibdeps; Qt finds its display through the platform plugins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-dejavu-core, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "vdirsyncer")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
