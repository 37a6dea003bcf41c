# SPDX-License-Identifier: GPL-3.0-or-later
# The program, its page images and help go together under lib/quillory (the program finds
# them beside itself); bin/ gets launchers; the desktop file, metainfo and icons go to share/.
include(GNUInstallDirs)
set(QUILLORY_LIBEXEC ${CMAKE_INSTALL_LIBDIR}/quillory)

foreach(program quillory quillory-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${QUILLORY_LIBEXEC})
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/launchers/${program}
         CONTENT "#!/bin/sh\nhere=$(dirname \"$(readlink -f \"$0\")\")\nexec \"$here/../${QUILLORY_LIBEXEC}/${program}\" \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                          WORLD_READ WORLD_EXECUTE)
    install(PROGRAMS ${CMAKE_BINARY_DIR}/launchers/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/res/html_imgs DESTINATION ${QUILLORY_LIBEXEC})
if(EXISTS ${CMAKE_SOURCE_DIR}/res/help)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/res/help DESTINATION ${QUILLORY_LIBEXEC})
endif()

install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/com.tarvelin.Quillory.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/com.tarvelin.Quillory.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/res/quillory.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME com.tarvelin.Quillory.png)
install(FILES ${CMAKE_SOURCE_DIR}/res/quillory-48.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME com.tarvelin.Quillory.png)

# Manual pages, gzipped as Debian keeps them; the shell completion where bash-completion looks.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(QUILLORY_MAN_PAGES)
foreach(page quillory quillory-cli)
  set(gz ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${gz}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                     COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_SOURCE_DIR}/res/man/${page}.1 > ${gz}
                     DEPENDS ${CMAKE_SOURCE_DIR}/res/man/${page}.1 VERBATIM)
  list(APPEND QUILLORY_MAN_PAGES ${gz})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${QUILLORY_MAN_PAGES})
install(FILES ${QUILLORY_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/res/completion/quillory-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The watcher as a user service, started by the launcher in bin/.
set(QUILLORY_CLI ${CMAKE_INSTALL_FULL_BINDIR}/quillory-cli)
foreach(unit quillory-watch.service quillory-watch@.service)
  configure_file(${CMAKE_SOURCE_DIR}/res/systemd/${unit}.in ${CMAKE_BINARY_DIR}/systemd/${unit} @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/systemd/${unit} DESTINATION lib/systemd/user)
endforeach()

include(cmake/Package.cmake)
