# SPDX-License-Identifier: MIT
# The forms of the version and of the release date that cmake/Version.cmake makes, and the order
# Debian gives the package versions.
# Run as: cmake -P CheckVersion.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/Version.cmake")

set(failures "")
macro(expect what actual expected)
    if(NOT "${actual}" STREQUAL "${expected}")
        string(APPEND failures "\n  ${what}: '${actual}', expected '${expected}'")
    endif()
endmacro()

# name | major minor bug stage build | short | Debian | four parts
set(rows
    "beta|1|1|0|2|0|1.1.0b|1.1.0~b|1.1.0.2"
    "beta, second build|1|1|0|2|2|1.1.0b2|1.1.0~b2|1.1.0.2"
    "development|1|2|0|0|0|1.2.0d|1.2.0~~d|1.2.0.0"
    "alpha, third build|1|2|0|1|3|1.2.0a3|1.2.0~a3|1.2.0.1"
    "final|1|2|0|3|0|1.2.0|1.2.0|1.2.0.3"
    "final, whatever the build|10|0|12|3|4|10.0.12|10.0.12|10.0.12.3")
foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(SUBLIST fields 1 5 numbers)
    list(GET fields 6 short)
    list(GET fields 7 debian)
    list(GET fields 8 four)
    lumivar_version_forms(V ${numbers})
    expect("${name}, short" "${V_SHORT}" "${short}")
    expect("${name}, Debian" "${V_DEBIAN}" "${debian}")
    expect("${name}, four parts" "${V_FOUR_PART}" "${four}")
endforeach()

# Every stage sorts before the next and before the final release, as dpkg compares them.
find_program(DPKG dpkg)
if(DPKG)
    set(ascending "1|1|0|0|0" "1|1|0|1|0" "1|1|0|1|3" "1|1|0|2|0" "1|1|0|2|1" "1|1|0|3|0"
        "1|1|1|0|0")
    set(previous "")
    foreach(row IN LISTS ascending)
        string(REPLACE "|" ";" numbers "${row}")
        lumivar_version_forms(V ${numbers})
        if(previous)
            execute_process(COMMAND "${DPKG}" --compare-versions "${previous}" lt "${V_DEBIAN}"
                RESULT_VARIABLE result)
            if(NOT result EQUAL 0)
                string(APPEND failures "\n  dpkg sorts '${previous}' after '${V_DEBIAN}'")
            endif()
        endif()
        set(previous "${V_DEBIAN}")
    endforeach()
else()
    message(STATUS "dpkg not found: the order of the Debian versions is not checked")
endif()

# name | date | the changelog's form
set(dates
    "this release|2026-12-30|Wed, 30 Dec 2026 00:00:00 +0000"
    "a leap day|2000-02-29|Tue, 29 Feb 2000 00:00:00 +0000"
    "the epoch|1970-01-01|Thu, 01 Jan 1970 00:00:00 +0000"
    "after a leap day|2024-03-01|Fri, 01 Mar 2024 00:00:00 +0000"
    "a century without a leap day|2100-03-01|Mon, 01 Mar 2100 00:00:00 +0000")
foreach(row IN LISTS dates)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 date)
    list(GET fields 2 expected)
    lumivar_date_forms(D "${date}")
    expect("${name}" "${D_RFC2822}" "${expected}")
endforeach()
expect("the year" "${D_YEAR}" "2100")

if(failures)
    message(FATAL_ERROR "version forms:${failures}")
endif()
message(STATUS "version forms checked")
