# `cmake --install build`, and the Debian package that `scripts/package` makes.

include(GNUInstallDirs)
set(content "${CMAKE_INSTALL_DATADIR}/glow-kitchen")
set(documents "${CMAKE_INSTALL_DATADIR}/doc/glow-kitchen")
set(GLOW_MAINTAINER "The Glow Kitchen developers <developers@glow-kitchen.example>"
    CACHE STRING "Who answers for the package: a name and an address")

# Installed without its debugging information, which is worth more than the rest of the game; `--strip` is implied.
# A game goes in games/, as Debian has it; the program finds its content from there all the same.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS glow-kitchen RUNTIME DESTINATION games)
install(DIRECTORY data DESTINATION "${content}")
install(DIRECTORY "${GLOW_BAKED_DIR}/" DESTINATION "${content}/baked" PATTERN "*.glb" EXCLUDE)
install(CODE "set(baked [[${GLOW_BAKED_DIR}]])\nset(destination [[${content}/baked]])")
install(SCRIPT cmake/InstallModels.cmake)

install(FILES app/glow-kitchen.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${GLOW_BAKED_DIR}/cover/app_icon.png" RENAME glow-kitchen.png
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
install(FILES docs/licences.md packaging/copyright DESTINATION "${documents}")

# The changelog and the manual page are compressed as Debian wants them, without a time stamp. The manual page is made
# from the program's own --help, where help2man is installed.
find_program(GZIP_PROGRAM gzip)
find_program(HELP2MAN_PROGRAM help2man)
set(changelog "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
add_custom_command(OUTPUT "${changelog}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/packaging"
    COMMAND "${GZIP_PROGRAM}" -9nc "${PROJECT_SOURCE_DIR}/packaging/changelog" > "${changelog}"
    DEPENDS packaging/changelog VERBATIM)
set(packaged "${changelog}")
if(HELP2MAN_PROGRAM)
    set(manual "${CMAKE_BINARY_DIR}/packaging/glow-kitchen.6.gz")
    add_custom_command(OUTPUT "${manual}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/packaging"
        COMMAND "${HELP2MAN_PROGRAM}" --section=6 --no-info --no-discard-stderr
                "--version-string=glow-kitchen ${PROJECT_VERSION}"
                "--name=make cosmetics at a kitchen table, and put them on a client"
                --output=${CMAKE_BINARY_DIR}/packaging/glow-kitchen.6 $<TARGET_FILE:glow-kitchen>
        COMMAND "${GZIP_PROGRAM}" -9nf "${CMAKE_BINARY_DIR}/packaging/glow-kitchen.6"
        DEPENDS glow-kitchen VERBATIM)
    list(APPEND packaged "${manual}")
    install(FILES "${manual}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6" OPTIONAL)
endif()
add_custom_target(packaging ALL DEPENDS ${packaged})
# Optional, for an install after building the program alone.
install(FILES "${changelog}" DESTINATION "${documents}" OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glow-kitchen)
set(CPACK_PACKAGE_CONTACT "${GLOW_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make cosmetics at a kitchen table, and put them on a client")
set(CPACK_PACKAGE_DESCRIPTION
    "A portrait 3D casual game, played with the mouse or a touch screen.\n"
    "Drop, shake, scoop, melt, grate, cut and blend the ingredients, stir them,\n"
    "pour the mix into a container and brush it on a client's face. In between\n"
    "there are peel masks, makeovers, shopping trips and customers to advise,\n"
    "and ranks, unlocks and a shop.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program opens as it runs, which no scan of it finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-wqy-microhei, libegl1, libgl1, libgles2, libgl1-mesa-dri")
# Refuses to write a package whose libraries it could not find.
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/CheckPackaging.cmake")
include(CPack)
