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
