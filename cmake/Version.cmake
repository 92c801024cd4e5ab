# SPDX-License-Identifier: MIT
# Every form of the version, made from the release data that the top-level CMakeLists.txt sets
# once: the program's version header, the About text, the packages, the metainfo, the Windows
# resource and the macOS Info.plist all read the variables set here.

# Sets <prefix>_SHORT (1.1.0b), <prefix>_DEBIAN (1.1.0~b) and <prefix>_FOUR_PART (1.1.0.2) in the
# caller's scope. Stage: 0 development, 1 alpha, 2 beta, 3 final; build: the build within a stage,
# left out when 0 and for a final release.
function(lumivar_version_forms prefix major minor bug stage build)
    foreach(number IN ITEMS "${major}" "${minor}" "${bug}" "${build}")
        if(NOT number MATCHES "^(0|[1-9][0-9]*)$")
            message(FATAL_ERROR "a version number must be a whole number, not '${number}'")
        endif()
    endforeach()
    # Debian's "~" sorts before anything, even the end of the version, so every stage before the
    # final one sorts before it; development takes a second "~" to sort before alpha.
    if(stage STREQUAL "0")
        set(letter d)
        set(debian_stage "~~d")
    elseif(stage STREQUAL "1")
        set(letter a)
        set(debian_stage "~a")
    elseif(stage STREQUAL "2")
        set(letter b)
        set(debian_stage "~b")
    elseif(stage STREQUAL "3")
        set(letter "")
        set(debian_stage "")
        set(build 0)
    else()
        message(FATAL_ERROR "the stage code must be 0, 1, 2 or 3, not '${stage}'")
    endif()
    set(build_suffix "")
    if(NOT build EQUAL 0)
        set(build_suffix "${build}")
    endif()
    set(numbers "${major}.${minor}.${bug}")
    set(${prefix}_SHORT "${numbers}${letter}${build_suffix}" PARENT_SCOPE)
    set(${prefix}_DEBIAN "${numbers}${debian_stage}${build_suffix}" PARENT_SCOPE)
    set(${prefix}_FOUR_PART "${numbers}.${stage}" PARENT_SCOPE)
endfunction()

# Sets <prefix>_RFC2822 ("Wed, 30 Dec 2026 00:00:00 +0000", the form of a Debian changelog) and
# <prefix>_YEAR in the caller's scope, from a date written YYYY-MM-DD.
function(lumivar_date_forms prefix date)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "a release date is written YYYY-MM-DD, not '${date}'")
    endif()
    set(year "${CMAKE_MATCH_1}")
    set(day_text "${CMAKE_MATCH_3}")
    math(EXPR month "1${CMAKE_MATCH_2} - 100")
    math(EXPR day "1${day_text} - 100")
    if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
        message(FATAL_ERROR "'${date}' is not a date")
    endif()
    # Days since 1970-01-01 (a Thursday), by the civil-calendar formula for the Gregorian calendar.
    set(y "${year}")
    if(month LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR year_of_era "${y} - ${era} * 400")
    math(EXPR shifted_month "(${month} + 9) % 12")
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
        "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    math(EXPR weekday "(${days} + 4) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    set(${prefix}_RFC2822
        "${weekday_name}, ${day_text} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
    set(${prefix}_YEAR "${year}" PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
    lumivar_version_forms(LUMIVAR_VERSION "${PROJECT_VERSION_MAJOR}" "${PROJECT_VERSION_MINOR}"
        "${PROJECT_VERSION_PATCH}" "${LUMIVAR_STAGE_CODE}" "${LUMIVAR_NON_RELEASE_VERSION}")
    lumivar_date_forms(LUMIVAR_RELEASE_DATE "${LUMIVAR_RELEASE_DATE}")
    set(LUMIVAR_SHORT_VERSION "${LUMIVAR_VERSION_SHORT}")
    set(LUMIVAR_PACKAGE_VERSION "${LUMIVAR_VERSION_DEBIAN}")
    set(LUMIVAR_FOUR_PART_VERSION "${LUMIVAR_VERSION_FOUR_PART}")
    set(LUMIVAR_COPYRIGHT_YEAR "${LUMIVAR_RELEASE_DATE_YEAR}")
    set(LUMIVAR_COPYRIGHT "© ${LUMIVAR_COPYRIGHT_YEAR} ${LUMIVAR_COPYRIGHT_HOLDER}")
    # An AppStream release of a stage before the final one is a development release.
    if(LUMIVAR_STAGE_CODE EQUAL 3)
        set(LUMIVAR_RELEASE_TYPE stable)
    else()
        set(LUMIVAR_RELEASE_TYPE development)
    endif()
endif()
