# SPDX-License-Identifier: MIT
# Installing, desktop integration and packages. Everything the three platforms' builds need
# beyond the program itself stands here; the version forms come from cmake/Version.cmake.

set(LUMIVAR_APP_ID "${LUMIVAR_REVERSE_DOMAIN}.Lumivar")
# A placeholder until the project has a real address (the README says so).
set(LUMIVAR_MAINTAINER "The Lumivar developers <maintainers@lumivar.example>")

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
# The update check's plug-in, with the program that can use it: a build without a manifest
# address never loads it, so its package carries neither it nor libcurl.
set(_lumivar_installed_binaries "${CMAKE_INSTALL_BINDIR}/lumivar")
if(NOT LUMIVAR_MANIFEST_URL STREQUAL "")
    install(TARGETS lumivar_updates LIBRARY DESTINATION "${LUMIVAR_UPDATES_PLUGIN_DESTINATION}")
    list(APPEND _lumivar_installed_binaries
        "${LUMIVAR_UPDATES_PLUGIN_DESTINATION}/$<TARGET_FILE_NAME:lumivar_updates>")
endif()
if(NOT APPLE AND NOT WIN32)
    # Built as Debian builds its packages: libc's checked functions where the size is known, and
    # a read-only symbol table once the program has started. The checks need an optimised build.
    set(_lumivar_fortify
        "$<$<AND:$<NOT:$<CONFIG:Debug>>,$<NOT:$<BOOL:${LUMIVAR_SANITIZE}>>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    foreach(_target lumivar_core lumivar lumivar_updates)
        target_compile_options(${_target} PRIVATE "${_lumivar_fortify}")
    endforeach()
    target_link_options(lumivar PRIVATE "LINKER:-z,relro" "LINKER:-z,now")
    target_link_options(lumivar_updates PRIVATE "LINKER:-z,relro" "LINKER:-z,now")
    # A stripped install (cpack, cmake --install --strip) also drops the compiler's notes, as
    # Debian's own packaging tools do.
    foreach(_binary IN LISTS _lumivar_installed_binaries)
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                    --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_binary}\"
                    COMMAND_ERROR_IS_FATAL ANY)
            endif()")
    endforeach()
endif()

if(APPLE OR WIN32)
    # Qt's deploy script copies the Qt libraries and plugins beside the program.
    qt_generate_deploy_app_script(TARGET lumivar OUTPUT_SCRIPT _lumivar_deploy_script
        NO_UNSUPPORTED_PLATFORM_ERROR)
    install(SCRIPT "${_lumivar_deploy_script}")
else()
    # Linux desktop: entry, AppStream metainfo, the session bus's service file and the logo as
    # hicolor icons. Entry and service are named after the application id, the program's name
    # on the bus, as D-Bus activation wants them.
    configure_file("${PROJECT_SOURCE_DIR}/dist/linux/org.lumivar.Lumivar.desktop.in"
        "${CMAKE_CURRENT_BINARY_DIR}/dist/${LUMIVAR_APP_ID}.desktop" @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/dist/linux/lumivar.metainfo.xml.in"
        "${CMAKE_CURRENT_BINARY_DIR}/dist/${LUMIVAR_APP_ID}.metainfo.xml" @ONLY)
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/dist/${LUMIVAR_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/dist/${LUMIVAR_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    # The service file names the program by its full path, which is known only when installing
    # (the package installs under /usr whatever prefix the build was configured with).
    set(_lumivar_service "${CMAKE_CURRENT_BINARY_DIR}/dist/install/${LUMIVAR_APP_ID}.service")
    install(CODE "
        set(LUMIVAR_APP_ID \"${LUMIVAR_APP_ID}\")
        set(LUMIVAR_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/lumivar\")
        configure_file(\"${PROJECT_SOURCE_DIR}/dist/linux/org.lumivar.Lumivar.service.in\"
            \"${_lumivar_service}\" @ONLY)
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/dbus-1/services\"
            TYPE FILE FILES \"${_lumivar_service}\")")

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

    # The licence in Debian's machine-readable copyright format, its text taken from LICENSE
    # (the permission notice and the disclaimer, each line indented, empty lines as " .").
    file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" _lumivar_license_lines)
    set(LUMIVAR_LICENSE_PARAGRAPH "")
    set(_lumivar_in_notice FALSE)
    foreach(_line IN LISTS _lumivar_license_lines)
        if(_line MATCHES "^Permission is hereby granted")
            set(_lumivar_in_notice TRUE)
        endif()
        if(NOT _lumivar_in_notice)
            continue()
        endif()
        if(_line STREQUAL "")
            string(APPEND LUMIVAR_LICENSE_PARAGRAPH " .\n")
        else()
            string(APPEND LUMIVAR_LICENSE_PARAGRAPH " ${_line}\n")
        endif()
    endforeach()
    string(REGEX REPLACE "\n$" "" LUMIVAR_LICENSE_PARAGRAPH "${LUMIVAR_LICENSE_PARAGRAPH}")
    set(_lumivar_doc "${CMAKE_CURRENT_BINARY_DIR}/doc")
    configure_file("${PROJECT_SOURCE_DIR}/dist/debian/copyright.in" "${_lumivar_doc}/copyright"
        @ONLY)

    # The changelog and the man page, compressed as Debian wants them: gzip -9, without the
    # file's name and time, so that the same sources give the same bytes.
    configure_file("${PROJECT_SOURCE_DIR}/dist/debian/changelog.in" "${_lumivar_doc}/changelog"
        @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/dist/linux/lumivar.1.in" "${_lumivar_doc}/lumivar.1"
        @ONLY)
    find_program(LUMIVAR_GZIP gzip REQUIRED)
    set(_lumivar_compressed)
    foreach(_name changelog lumivar.1)
        add_custom_command(OUTPUT "${_lumivar_doc}/gz/${_name}.gz"
            COMMAND "${CMAKE_COMMAND}" -E copy "${_lumivar_doc}/${_name}" "${_lumivar_doc}/gz/${_name}"
            COMMAND "${LUMIVAR_GZIP}" -9 -n -f "${_lumivar_doc}/gz/${_name}"
            DEPENDS "${_lumivar_doc}/${_name}"
            COMMENT "Compressing ${_name}")
        list(APPEND _lumivar_compressed "${_lumivar_doc}/gz/${_name}.gz")
    endforeach()
    add_custom_target(lumivar_docs ALL DEPENDS ${_lumivar_compressed})
    install(FILES "${_lumivar_doc}/copyright" "${_lumivar_doc}/gz/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/lumivar")
    install(FILES "${_lumivar_doc}/gz/lumivar.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME "lumivar")
set(CPACK_PACKAGE_VENDOR "${LUMIVAR_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_VERSION "${LUMIVAR_PACKAGE_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns a monitor into an adjustable light source")
# Lines of at most 79 characters, as Debian's tools show them in an 80-column terminal.
set(CPACK_PACKAGE_DESCRIPTION
    "Lumivar fills its window with two light areas, each coloured by red, green
and blue sliders, a colour temperature, a hue strip and a white square, and
split by a movable line. A click or the space bar hides every control so
that only light remains: a fill light for video calls, a photo light or a
reading lamp.")
set(CPACK_PACKAGE_CONTACT "${LUMIVAR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMIVAR_MAINTAINER}")
# "utils" is the section of the desktop entry's category, Utility.
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# Dependencies from the shared libraries of the program and of the update check's plug-in, and
# with the plug-in the libcurl it needs: libcurl's symbols date from 7.68, but the options that
# keep the check to https by name (CURLOPT_PROTOCOLS_STR) came with 7.85.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(NOT LUMIVAR_MANIFEST_URL STREQUAL "")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4 (>= 7.85.0)")
endif()
# Loaded at run time, so no library dependency names them: Qt's Wayland platform plug-in, Qt's
# platform theme for GTK-based desktops (GNOME, Xfce, Cinnamon, MATE, ...: with it Qt takes their
# font, palette and dialogs there, as it does for any Qt program) and the translations of Qt's own
# texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-gtk-platformtheme, qt6-translations-l10n")
# And the DDC/CI library, by the Debian name of its soname (libddcutil.so.4: libddcutil4).
if(LUMIVAR_DDCUTIL_SONAME MATCHES "^(lib[^.]+)\\.so\\.([0-9]+)$")
    string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", ${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
# CPack stages the install component by component: each staging install then writes its list to
# install_manifest_<component>.txt, and install_manifest.txt stays the list of the user's own
# `cmake --install` (the README's uninstall reads it), however often a package is made.
get_cmake_property(LUMIVAR_INSTALL_COMPONENTS COMPONENTS)
set(CPACK_INSTALL_CMAKE_PROJECTS "")
foreach(_component IN LISTS LUMIVAR_INSTALL_COMPONENTS)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS
        "${PROJECT_BINARY_DIR}" "${PROJECT_NAME}" "${_component}" "/")
endforeach()
include(CPack)
