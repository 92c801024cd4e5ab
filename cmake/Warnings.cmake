# SPDX-License-Identifier: MIT
# Compiler warnings and Qt hygiene shared by every target of the project.
add_library(lumivar_warnings INTERFACE)
if(MSVC)
    target_compile_options(lumivar_warnings INTERFACE /W4 /utf-8)
else()
    target_compile_options(lumivar_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
        -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual)
endif()
option(LUMIVAR_WERROR "Treat compiler warnings as errors" OFF)
if(LUMIVAR_WERROR AND NOT MSVC)
    target_compile_options(lumivar_warnings INTERFACE -Werror)
endif()
target_compile_definitions(lumivar_warnings INTERFACE
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_URL_CAST_FROM_STRING
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)

# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build (see the README).
option(LUMIVAR_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LUMIVAR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
