# SPDX-License-Identifier: MIT
# Installing, desktop integration and packages. Everything the three platforms' builds need
# beyond the program itself stands here; the version forms come from cmake/Version.cmake.

set(LUMIVAR_APP_ID "${LUMIVAR_REVERSE_DOMAIN}.Lumivar")

# macOS: an application bundle with its Info.plist. Windows: no console, version information.
set_target_properties(lumivar PROPERTIES
    MACOSX_BUNDLE ON
    MACOSX_BUNDLE_INFO_PLIST "${PROJECT_SOURCE_DIR}/dist/macos/Info.plist.in"
    MACOSX_BUNDLE_BUNDLE_NAME "Lumivar"
    MACOSX_BUNDLE_GUI_IDENTIFIER "${LUMIVAR_APP_ID}"
    MACOSX_BUNDLE_SHORT_VERSION_STRING "${PROJECT_VERSION}"
    MACOSX_BUNDLE_BUNDLE_VERSION "${LUMIVAR_SHORT_VERSION}"
    MACOSX_BUNDLE_COPYRIGHT "${LUMIVAR_COPYRIGHT}"
    WIN32_EXECUTABLE ON)
if(WIN32)
    if(LUMIVAR_STAGE_CODE EQUAL 3)
        set(LUMIVAR_RC_FILEFLAGS 0)
    else()
        set(LUMIVAR_RC_FILEFLAGS VS_FF_PRERELEASE)
    endif()
    configure_file("${PROJECT_SOURCE_DIR}/dist/windows/lumivar.rc.in"
        "${CMAKE_CURRENT_BINARY_DIR}/lumivar.rc" @ONLY)
    target_sources(lumivar PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/lumivar.rc")
endif()

install(TARGETS lumivar
    BUNDLE DESTINATION .
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

if(APPLE OR WIN32)
    # Qt's deploy script copies the Qt libraries and plugins beside the program.
    qt_generate_deploy_app_script(TARGET lumivar OUTPUT_SCRIPT _lumivar_deploy_script
        NO_UNSUPPORTED_PLATFORM_ERROR)
    install(SCRIPT "${_lumivar_deploy_script}")
else()
    # Linux desktop: entry, AppStream metainfo and the logo as hicolor icons.
    configure_file("${PROJECT_SOURCE_DIR}/dist/linux/lumivar.desktop.in"
        "${CMAKE_CURRENT_BINARY_DIR}/dist/${LUMIVAR_APP_ID}.desktop" @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/dist/linux/lumivar.metainfo.xml.in"
        "${CMAKE_CURRENT_BINARY_DIR}/dist/${LUMIVAR_APP_ID}.metainfo.xml" @ONLY)
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/dist/${LUMIVAR_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/dist/${LUMIVAR_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

    qt_add_executable(lumivar_scale_icon tools/ScaleIcon.cpp)
    target_link_libraries(lumivar_scale_icon PRIVATE Qt6::Gui lumivar_warnings)
    set(_lumivar_icon_sizes 16 22 24 32 48 64 128 256)
    set(_lumivar_icons "${CMAKE_CURRENT_BINARY_DIR}/icons")
    add_custom_command(OUTPUT "${_lumivar_icons}/256x256/apps/${LUMIVAR_APP_ID}.png"
        COMMAND lumivar_scale_icon "${PROJECT_SOURCE_DIR}/resources/AppSymbol2x.png"
            "${_lumivar_icons}" "${LUMIVAR_APP_ID}" ${_lumivar_icon_sizes}
        DEPENDS lumivar_scale_icon "${PROJECT_SOURCE_DIR}/resources/AppSymbol2x.png"
        COMMENT "Scaling the logo to the icon sizes")
    add_custom_target(lumivar_icons ALL
        DEPENDS "${_lumivar_icons}/256x256/apps/${LUMIVAR_APP_ID}.png")
    install(DIRECTORY "${_lumivar_icons}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
endif()

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME "lumivar")
set(CPACK_PACKAGE_VENDOR "${LUMIVAR_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_VERSION "${LUMIVAR_PACKAGE_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns a monitor into an adjustable light source")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumivar fills its window with two light areas, each coloured by red, green and blue
sliders, a colour temperature, a hue strip and a white square, split by a movable line.
A click or the space bar hides every control so that only light remains: a fill light for
video calls, a photo light or a reading lamp.")
set(CPACK_PACKAGE_CONTACT "The Lumivar developers <maintainers@lumivar.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # dependencies from the program's shared libraries
# Qt's own translations (standard buttons, key names) in the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
include(CPack)
