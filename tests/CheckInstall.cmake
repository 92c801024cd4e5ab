# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks the installed tree: the program, the update
# check's plug-in exactly when the build has a manifest address (UPDATES_PLUGIN, its path under
# the prefix, empty without one), the desktop entry and metainfo (validated), the session bus's
# service file (naming the installed program), the icons and the translations. Then builds the
# Debian package and checks it: lintian reports no error and no warning, it holds the same
# plug-in, it depends on the libraries the program links and, with the plug-in, on those the
# plug-in links (libcurl4 among them, and only then), the licence, the changelog and the man page
# are in it, and the man page documents the options of the program's --help.
# Neither replaces the build folder's install_manifest.txt, the list of the user's own install.
# Run as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DPREFIX=... -DPACKAGE_DIR=... -DAPP_ID=...
#         -DCPACK=... -DLANGUAGES=en,fr,... -DCOMPONENTS=a,b -DUPDATES_PLUGIN=... \
#         -P CheckInstall.cmake
# The user's own install list, which neither this test nor the package may replace.
set(manifest "${BUILD_DIR}/install_manifest.txt")
set(manifest_before "(none)")
if(EXISTS "${manifest}")
    file(READ "${manifest}" manifest_before)
endif()

# Component by component (COMPONENTS, separated by commas), as the package is staged, so that
# each install writes install_manifest_<component>.txt.
file(REMOVE_RECURSE "${PREFIX}")
string(REPLACE "," ";" components "${COMPONENTS}")
foreach(component IN LISTS components)
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
            --component "${component}"
        RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cmake --install --component ${component} failed: ${result}")
    endif()
endforeach()

set(expected
    bin/lumivar
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/dbus-1/services/${APP_ID}.service
    share/doc/lumivar/copyright
    share/doc/lumivar/changelog.gz
    share/man/man1/lumivar.1.gz)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
string(REPLACE "," ";" languages "${LANGUAGES}")
foreach(language IN LISTS languages)
    list(APPEND expected share/lumivar/translations/lumivar_${language}.qm)
endforeach()
foreach(path IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "missing from the installed tree: ${path}")
    endif()
endforeach()
execute_process(COMMAND test -x "${PREFIX}/bin/lumivar" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "bin/lumivar is not executable")
endif()
# The update check's plug-in: only where the program can use it, a private library without the
# executable bit, which the program finds from its own folder.
file(GLOB_RECURSE plugins RELATIVE "${PREFIX}" "${PREFIX}/*lumivar_updates*")
if(NOT plugins STREQUAL "${UPDATES_PLUGIN}")
    message(FATAL_ERROR "the installed update plug-in is '${plugins}', not '${UPDATES_PLUGIN}'")
endif()
if(UPDATES_PLUGIN)
    file(READ "${PREFIX}/${UPDATES_PLUGIN}" head LIMIT 4 HEX)
    execute_process(COMMAND test -x "${PREFIX}/${UPDATES_PLUGIN}" RESULT_VARIABLE result)
    if(NOT head STREQUAL "7f454c46" OR result EQUAL 0)
        message(FATAL_ERROR "${UPDATES_PLUGIN} is no ELF file, or it is executable")
    endif()
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/${APP_ID}.desktop"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR out MATCHES "error|warning")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --explain
    "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()

# The desktop starts the program over D-Bus: the entry says so, and the service file that the bus
# reads names the entry's id and the program as installed.
file(STRINGS "${PREFIX}/share/applications/${APP_ID}.desktop" activatable REGEX "^DBusActivatable=")
if(NOT activatable STREQUAL "DBusActivatable=true")
    message(FATAL_ERROR "the desktop entry is not D-Bus activatable: '${activatable}'")
endif()
function(check_service file program)
    file(READ "${file}" service)
    string(REGEX REPLACE "(^|\n)#[^\n]*" "" service "${service}")
    string(STRIP "${service}" service)
    set(wanted "[D-BUS Service]\nName=${APP_ID}\nExec=${program}")
    if(NOT service STREQUAL wanted)
        message(FATAL_ERROR "${file} reads:\n${service}\nnot:\n${wanted}")
    endif()
endfunction()
check_service("${PREFIX}/share/dbus-1/services/${APP_ID}.service" "${PREFIX}/bin/lumivar")

# The icon at 256 is the logo itself; the smaller ones are real PNG files.
file(READ "${PREFIX}/share/icons/hicolor/16x16/apps/${APP_ID}.png" head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "the 16x16 icon is not a PNG file")
endif()
message(STATUS "installed tree checked: ${PREFIX}")

# The Debian package, made in a folder of its own so that it leaves the build folder's alone.
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(LINTIAN lintian REQUIRED)
file(REMOVE_RECURSE "${PACKAGE_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake"
        -B "${PACKAGE_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB package "${PACKAGE_DIR}/lumivar_*.deb")
list(LENGTH package count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made no package: ${out}")
endif()

# Lintian's errors and warnings fail; its informational tags stay (CONTRIBUTING.md says which
# and why).
execute_process(COMMAND "${LINTIAN}" --no-cfg --info "${package}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" complaints "${out}")
if(complaints OR result GREATER 1)
    message(FATAL_ERROR "lintian on ${package}:\n${out}${err}")
endif()

set(unpacked "${PACKAGE_DIR}/unpacked")
execute_process(COMMAND "${DPKG_DEB}" -x "${package}" "${unpacked}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x ${package} failed")
endif()
foreach(path
        usr/bin/lumivar
        usr/share/applications/${APP_ID}.desktop
        usr/share/metainfo/${APP_ID}.metainfo.xml
        usr/share/dbus-1/services/${APP_ID}.service
        usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
        usr/share/doc/lumivar/copyright
        usr/share/doc/lumivar/changelog.gz
        usr/share/man/man1/lumivar.1.gz)
    if(NOT EXISTS "${unpacked}/${path}")
        message(FATAL_ERROR "missing from the package: /${path}")
    endif()
endforeach()
check_service("${unpacked}/usr/share/dbus-1/services/${APP_ID}.service" "/usr/bin/lumivar")
file(GLOB_RECURSE plugins RELATIVE "${unpacked}/usr" "${unpacked}/*lumivar_updates*")
if(NOT plugins STREQUAL "${UPDATES_PLUGIN}")
    message(FATAL_ERROR "the package's update plug-in is '${plugins}', not '${UPDATES_PLUGIN}'")
endif()
# The libraries the program links are the package's dependencies; with the plug-in also those it
# links, libcurl4 at least in the version whose options the update check needs.
# Without it the package needs neither.
execute_process(COMMAND "${DPKG_DEB}" --field "${package}" Depends
    RESULT_VARIABLE result OUTPUT_VARIABLE depends)
if(NOT result EQUAL 0 OR NOT depends MATCHES "(^|, )libqt6widgets6 ")
    message(FATAL_ERROR "the package's dependencies lack Qt: ${depends}")
endif()
if(UPDATES_PLUGIN AND NOT depends MATCHES "(^|, )libcurl4 \\(>= 7\\.85\\.0\\)")
    message(FATAL_ERROR "the package's dependencies lack libcurl4 7.85: ${depends}")
endif()
if(NOT UPDATES_PLUGIN AND depends MATCHES "libcurl")
    message(FATAL_ERROR "a package without the update plug-in depends on libcurl: ${depends}")
endif()

# The copyright file is in Debian's machine-readable format and its licence is LICENSE's: read
# as that format reads it (one space of indent off, " ." an empty line), it holds LICENSE's
# permission notice and disclaimer word for word.
file(READ "${unpacked}/usr/share/doc/lumivar/copyright" copyright)
if(NOT copyright MATCHES
        "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
    message(FATAL_ERROR "the copyright file is not in the machine-readable format:\n${copyright}")
endif()
if(NOT copyright MATCHES "\nFiles: \\*\nCopyright: [0-9][0-9][0-9][0-9] [^\n]+\nLicense: Expat\n")
    message(FATAL_ERROR "the copyright file names no holder and licence for all files")
endif()
string(REGEX REPLACE "^.*\nLicense: Expat\n" "" license_paragraph "${copyright}")
string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" license_paragraph "${license_paragraph}")
string(REGEX REPLACE "(^|\n) " "\\1" license_paragraph "${license_paragraph}")
file(READ "${SOURCE_DIR}/LICENSE" license)
string(REGEX REPLACE "^.*\n(Permission is hereby granted)" "\\1" notice "${license}")
string(STRIP "${notice}" notice)
string(STRIP "${license_paragraph}" license_paragraph)
if(NOT license_paragraph STREQUAL notice)
    message(FATAL_ERROR "the package's licence is not LICENSE's:\n${license_paragraph}")
endif()
# The man page documents every option of the program's own --help, and no other. --help needs no
# display.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=C
        "${unpacked}/usr/bin/lumivar" --help
    RESULT_VARIABLE result OUTPUT_VARIABLE help ERROR_VARIABLE help TIMEOUT 30)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lumivar --help failed (${result}):\n${help}")
endif()
execute_process(COMMAND "${GZIP}" -dc "${unpacked}/usr/share/man/man1/lumivar.1.gz"
    OUTPUT_VARIABLE manual RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the man page does not decompress")
endif()
string(REGEX MATCHALL "--[a-z][a-z-]*" help_options "${help}")
# In roff an option's dashes are written \-, inside the name too (\-\-left\-temperature).
string(REGEX MATCHALL "\\\\-\\\\-[a-z]([a-z]|\\\\-)*" manual_options "${manual}")
string(REPLACE "\\-" "-" manual_options "${manual_options}")
list(REMOVE_DUPLICATES help_options)
list(REMOVE_DUPLICATES manual_options)
set(undocumented ${help_options})
list(REMOVE_ITEM undocumented ${manual_options})
set(stale ${manual_options})
list(REMOVE_ITEM stale ${help_options})
if(undocumented OR stale)
    message(FATAL_ERROR "the man page and --help disagree: not in the man page: ${undocumented}; "
        "not in --help: ${stale}")
endif()

set(manifest_after "(none)")
if(EXISTS "${manifest}")
    file(READ "${manifest}" manifest_after)
endif()
if(NOT manifest_after STREQUAL manifest_before)
    message(FATAL_ERROR "install_manifest.txt was replaced; it lists:\n${manifest_after}")
endif()
message(STATUS "package checked: ${package}")
