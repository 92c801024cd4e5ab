# SPDX-License-Identifier: MIT
# Build settings of Lumivar. Every one is a cache entry, so `cmake -D NAME=VALUE` changes it;
# the README lists them.

# Which platform's behaviour the program follows. Defaults to the host, but any flavour can be
# built and run on any host.
if(APPLE)
    set(_lumivar_host_platform macOS)
elseif(WIN32)
    set(_lumivar_host_platform Windows)
else()
    set(_lumivar_host_platform Linux)
endif()
set(LUMIVAR_PLATFORM "${_lumivar_host_platform}" CACHE STRING
    "Platform flavour of the build: macOS, Windows or Linux")
set_property(CACHE LUMIVAR_PLATFORM PROPERTY STRINGS macOS Windows Linux)
if(NOT LUMIVAR_PLATFORM MATCHES "^(macOS|Windows|Linux)$")
    message(FATAL_ERROR "LUMIVAR_PLATFORM must be macOS, Windows or Linux, not '${LUMIVAR_PLATFORM}'")
endif()

# Reverse-domain prefix of the maker: names the preferences file and the macOS bundle.
set(LUMIVAR_REVERSE_DOMAIN "org.lumivar" CACHE STRING
    "Reverse-domain prefix of the preferences file name and the bundle identifier")
if(NOT LUMIVAR_REVERSE_DOMAIN MATCHES "^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$")
    message(FATAL_ERROR "LUMIVAR_REVERSE_DOMAIN must look like org.example, not '${LUMIVAR_REVERSE_DOMAIN}'")
endif()

# The update check. Off unless the build is given the address of a manifest: a build nobody
# configured never contacts anyone, and a distribution's package, whose updates come from the
# distribution, is built without one.
set(LUMIVAR_MANIFEST_URL "" CACHE STRING
    "HTTPS address of the update manifest; empty: the program does not look for updates")
set(LUMIVAR_TRUSTED_PREFIXES "" CACHE STRING
    "The three trusted download-link prefixes, in the order tested, each https://HOST/")

if(NOT LUMIVAR_MANIFEST_URL STREQUAL "")
    if(NOT LUMIVAR_MANIFEST_URL MATCHES "^https://[A-Za-z0-9.-]+(:[0-9]+)?/[^ \t\r\n\"\\\\]*$")
        message(FATAL_ERROR "LUMIVAR_MANIFEST_URL must be an https:// address, not '${LUMIVAR_MANIFEST_URL}'")
    endif()
    list(LENGTH LUMIVAR_TRUSTED_PREFIXES _lumivar_prefix_count)
    if(NOT _lumivar_prefix_count EQUAL 3)
        message(FATAL_ERROR "LUMIVAR_TRUSTED_PREFIXES must hold exactly three prefixes separated by ';'")
    endif()
    foreach(_prefix IN LISTS LUMIVAR_TRUSTED_PREFIXES)
        if(NOT _prefix MATCHES "^https://[A-Za-z0-9.-]+(:[0-9]+)?/$")
            message(FATAL_ERROR "Each trusted prefix must be https://HOST/, not '${_prefix}'")
        endif()
    endforeach()
endif()
