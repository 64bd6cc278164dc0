# `cmake --install build` and `cpack --config build/CPackConfig.cmake`.

include(GNUInstallDirs)
set(content "${CMAKE_INSTALL_DATADIR}/glow-kitchen")

# Installed without its debugging information, which is worth more than the rest of the game; `--strip` is implied.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS glow-kitchen)
install(DIRECTORY data DESTINATION "${content}")
install(DIRECTORY "${GLOW_BAKED_DIR}/" DESTINATION "${content}/baked" PATTERN "*.glb" EXCLUDE)
install(CODE "set(baked [[${GLOW_BAKED_DIR}]])\nset(destination [[${content}/baked]])")
install(SCRIPT cmake/InstallModels.cmake)

install(FILES app/glow-kitchen.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${GLOW_BAKED_DIR}/cover/app_icon.png" RENAME glow-kitchen.png
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
install(FILES docs/licences.md DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/glow-kitchen")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glow-kitchen)
set(CPACK_PACKAGE_CONTACT "The Glow Kitchen developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Make cosmetics at a kitchen table, and put them on a client")
set(CPACK_PACKAGE_DESCRIPTION "A portrait 3D casual game, played with the mouse or a touch screen.")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program opens as it runs, which no scan of it finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-wqy-microhei, libegl1, libgl1, libgles2, libgl1-mesa-dri")
include(CPack)
