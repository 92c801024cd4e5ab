# SPDX-License-Identifier: MIT
# libddcutil, for the brightness of external monitors over DDC/CI: optional, used where its
# headers are installed (Debian's libddcutil-dev). The program loads the library only when a
# monitor's brightness is wanted (src/desktop/DdcMonitors.h says why), by its soname, which is
# found here: LUMIVAR_DDCUTIL_SONAME ("libddcutil.so.4"), empty without the library.
set(LUMIVAR_DDCUTIL_SONAME "")
set(LUMIVAR_DDCUTIL_INCLUDE_DIRS "")
if(NOT APPLE AND NOT WIN32)
    find_package(PkgConfig QUIET)
    if(PkgConfig_FOUND)
        pkg_check_modules(DDCUTIL QUIET ddcutil)
    endif()
    if(DDCUTIL_FOUND)
        find_library(LUMIVAR_DDCUTIL_LIBRARY NAMES ddcutil HINTS ${DDCUTIL_LIBRARY_DIRS})
        if(LUMIVAR_DDCUTIL_LIBRARY)
            file(REAL_PATH "${LUMIVAR_DDCUTIL_LIBRARY}" _lumivar_ddcutil_file)
            get_filename_component(_lumivar_ddcutil_name "${_lumivar_ddcutil_file}" NAME)
            string(REGEX MATCH "^lib[^.]+\\.so\\.[0-9]+" LUMIVAR_DDCUTIL_SONAME
                "${_lumivar_ddcutil_name}")
            set(LUMIVAR_DDCUTIL_INCLUDE_DIRS ${DDCUTIL_INCLUDE_DIRS})
        endif()
    endif()
    if(LUMIVAR_DDCUTIL_SONAME)
        message(STATUS "DDC/CI for external monitors: ${LUMIVAR_DDCUTIL_SONAME}")
    else()
        message(STATUS "DDC/CI for external monitors: no (libddcutil-dev is not installed)")
    endif()
endif()
