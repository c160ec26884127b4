# The advanced settings as flags of convert and upload: refused values (exit 2) and flags that reach the job.
include(${CMAKE_CURRENT_LIST_DIR}/expectexit.cmake)

# How many lines of FILE are exactly LINE (the files end their lines with CR LF).
function(count_lines file line result)
    file(STRINGS ${file} lines)
    set(count 0)
    foreach(each IN LISTS lines)
        string(STRIP "${each}" each)
        if(each STREQUAL line)
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
    set(${result} ${count} PARENT_SCOPE)
endfunction()

foreach(verb convert upload)
    set(port "")
    if(verb STREQUAL upload)
        set(port --port /dev/null) # never opened: the arguments are refused first
    endif()
    expect_exit(0 ${verb} --help)
    foreach(flag --polylines --blocks --shortest-travel --inside-first --tolerance --to-mm --remove-duplicates
                 --curves --curve-tolerance --kerf --direction)
        if(NOT last_output MATCHES "${flag}")
            message(FATAL_ERROR "${verb} --help does not show ${flag}:\n${last_output}")
        endif()
    endforeach()
    # Outside 0.00001 to 0.1, or no number as a whole: wrong arguments, before any file is touched.
    foreach(value 0.5 0.000001 0 abc 0.01mm)
        expect_exit(2 ${verb} a.dxf ${port} --tolerance ${value})
        if(NOT last_output MATCHES "--tolerance takes a number of drawing units from 0.00001 to 0.1")
            message(FATAL_ERROR "${verb} --tolerance ${value} does not say why:\n${last_output}")
        endif()
    endforeach()
    expect_exit(2 ${verb} a.dxf --tolerance)
    foreach(value 2 0.00009 0 abc nan)
        expect_exit(2 ${verb} a.dxf ${port} --curves --curve-tolerance ${value})
        if(NOT last_output MATCHES "--curve-tolerance takes a number of drawing units from 0.0001 to 1")
            message(FATAL_ERROR "${verb} --curve-tolerance ${value} does not say why:\n${last_output}")
        endif()
    endforeach()
    # A kerf of no width, a negative one, no number or one past 100 drawing units: refused with the range.
    foreach(value 0 -0.5 nan inf 100.5 1e9 abc 0.2mm)
        expect_exit(2 ${verb} a.dxf ${port} --kerf ${value})
        if(NOT last_output MATCHES "--kerf takes a width of drawing units from 0.001 to 100")
            message(FATAL_ERROR "${verb} --kerf ${value} does not say why:\n${last_output}")
        endif()
    endforeach()
    foreach(value as_drawn left CW)
        expect_exit(2 ${verb} a.dxf ${port} --direction "${value}")
        if(NOT last_output MATCHES "--direction takes cw or ccw")
            message(FATAL_ERROR "${verb} --direction ${value} does not say why:\n${last_output}")
        endif()
    endforeach()
endforeach()

string(RANDOM LENGTH 12 suffix)
set(dir "${CMAKE_CURRENT_BINARY_DIR}/options-${suffix}")
file(MAKE_DIRECTORY ${dir})

# Two lines whose ends lie 0.005 drawing units apart: two chains under the default 0.0001, one under 0.01.
# Each chain begins with a travel, and each travel ends with CALL $DOWN.
file(WRITE ${dir}/gap.dxf "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
                          "0\nLINE\n8\n0\n10\n10.005\n20\n0\n11\n20\n21\n0\n0\nENDSEC\n0\nEOF\n")
expect_exit(0 convert ${dir}/gap.dxf --out ${dir}/default --templates ${EXAMPLES})
count_lines(${dir}/default/LIST1.txt "CALL $DOWN" travels)
if(NOT travels EQUAL 2)
    message(FATAL_ERROR "the default tolerance joined ends 0.005 apart: ${travels} travels")
endif()
expect_exit(0 convert ${dir}/gap.dxf --out ${dir}/joined --templates ${EXAMPLES} --tolerance 0.01)
count_lines(${dir}/joined/LIST1.txt "CALL $DOWN" travels)
if(NOT travels EQUAL 1)
    message(FATAL_ERROR "--tolerance 0.01 did not join ends 0.005 apart: ${travels} travels")
endif()

# A two-vertex LWPOLYLINE from (0, 0) to (10, 0) is a LINE record only with --polylines.
file(WRITE ${dir}/polyline.dxf "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n"
                               "10\n0\n20\n0\n10\n10\n20\n0\n0\nENDSEC\n0\nEOF\n")
expect_exit(0 convert ${dir}/polyline.dxf --out ${dir}/without --templates ${EXAMPLES})
file(READ ${dir}/without/TRY1.txt records)
if(NOT records STREQUAL "")
    message(FATAL_ERROR "without --polylines the polyline was read:\n${records}")
endif()
expect_exit(0 convert ${dir}/polyline.dxf --out ${dir}/with --templates ${EXAMPLES} --polylines)
# Compared as hex: file(READ) as text drops the CR.
file(READ ${dir}/with/TRY1.txt records HEX)
string(HEX "0 LINE 0,0,1000,0\r\n" expected)
if(NOT records STREQUAL expected)
    message(FATAL_ERROR "--polylines did not make the polyline a line record:\n${records}")
endif()

# A line of one inch, in a drawing whose header says inches, is 25.4 mm only with --to-mm.
file(WRITE ${dir}/inch.dxf "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n1\n0\nENDSEC\n"
                           "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n")
expect_exit(0 convert ${dir}/inch.dxf --out ${dir}/inches --templates ${EXAMPLES})
file(READ ${dir}/inches/TRY1.txt records HEX)
string(HEX "0 LINE 0,0,100,0\r\n" expected)
if(NOT records STREQUAL expected)
    message(FATAL_ERROR "without --to-mm the inch line was scaled:\n${records}")
endif()
expect_exit(0 convert ${dir}/inch.dxf --out ${dir}/millimetres --templates ${EXAMPLES} --to-mm)
file(READ ${dir}/millimetres/TRY1.txt records HEX)
string(HEX "0 LINE 0,0,2540,0\r\n" expected)
if(NOT records STREQUAL expected)
    message(FATAL_ERROR "--to-mm did not scale the inch line to millimetres:\n${records}")
endif()

# The same line drawn twice is cut twice, and once with --remove-duplicates.
file(WRITE ${dir}/twice.dxf "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
                            "0\nLINE\n8\n0\n10\n10\n20\n0\n11\n0\n21\n0\n0\nENDSEC\n0\nEOF\n")
expect_exit(0 convert ${dir}/twice.dxf --out ${dir}/twice --templates ${EXAMPLES})
count_lines(${dir}/twice/LIST1.txt "CALL $DOWN" travels)
if(NOT travels EQUAL 1)
    message(FATAL_ERROR "a line drawn twice did not chain as one contour: ${travels} travels")
endif()
file(STRINGS ${dir}/twice/LIST6.txt twice_plan)
expect_exit(0 convert ${dir}/twice.dxf --out ${dir}/once --templates ${EXAMPLES} --remove-duplicates)
file(STRINGS ${dir}/once/LIST6.txt once_plan)
list(LENGTH twice_plan twice_lines)
list(LENGTH once_plan once_lines)
if(NOT once_lines LESS twice_lines)
    message(FATAL_ERROR "--remove-duplicates did not shorten the plan:\n${once_plan}")
endif()
if(NOT last_output MATCHES "duplicates: +1 left out")
    message(FATAL_ERROR "--remove-duplicates is not in the summary:\n${last_output}")
endif()

# A full ELLIPSE is passed over without --curves; with it, it becomes arcs, fewer under a coarser tolerance.
file(WRITE ${dir}/ellipse.dxf "0\nSECTION\n2\nENTITIES\n0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n50\n21\n0\n"
                              "40\n0.3\n41\n0\n42\n6.283185307179586\n0\nENDSEC\n0\nEOF\n")
expect_exit(0 convert ${dir}/ellipse.dxf --out ${dir}/flat --templates ${EXAMPLES})
if(NOT last_output MATCHES "passed over: +1 ELLIPSE \\(讀取曲線 reads them\\)" OR last_output MATCHES "curves:")
    message(FATAL_ERROR "without --curves the ellipse was not passed over with its hint:\n${last_output}")
endif()
foreach(tolerance 0.0001 0.5)
    expect_exit(0 convert ${dir}/ellipse.dxf --out ${dir}/curve-${tolerance} --templates ${EXAMPLES} --curves
                --curve-tolerance ${tolerance})
    if(NOT last_output MATCHES "curves: +1 ELLIPSE into ([0-9]+) arcs and 0 lines, largest deviation")
        message(FATAL_ERROR "--curves did not say what the ellipse became:\n${last_output}")
    endif()
    set(arcs_${tolerance} ${CMAKE_MATCH_1})
endforeach()
if(NOT "${arcs_0.5}" LESS "${arcs_0.0001}" OR "${arcs_0.5}" LESS 4)
    message(FATAL_ERROR "the ellipse became ${arcs_0.5} arcs at 0.5 and ${arcs_0.0001} at 0.0001")
endif()

# A square of 10 drawing units, drawn counter-clockwise: --kerf 2 moves its first side 1 unit down and rounds
# its corners; --direction cw turns it clockwise, its records reversed.
file(WRITE ${dir}/square.dxf "0\nSECTION\n2\nENTITIES\n"
                             "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n0\nLINE\n8\n0\n10\n10\n20\n0\n11\n10\n21\n10\n"
                             "0\nLINE\n8\n0\n10\n10\n20\n10\n11\n0\n21\n10\n0\nLINE\n8\n0\n10\n0\n20\n10\n11\n0\n21\n0\n"
                             "0\nENDSEC\n0\nEOF\n")
expect_exit(0 convert ${dir}/square.dxf --out ${dir}/kerf --templates ${EXAMPLES} --kerf 2)
file(STRINGS ${dir}/kerf/LIST6.txt plan)
list(GET plan 1 first)
string(STRIP "${first}" first)
if(NOT first STREQUAL "LINE 0,-100,1000,-100")
    message(FATAL_ERROR "--kerf 2 did not offset the square's first side:\n${plan}")
endif()
count_lines(${dir}/kerf/LIST6.txt "UP" marks)
if(NOT marks EQUAL 2 OR NOT plan MATCHES "ARC 1000,0,100,")
    message(FATAL_ERROR "--kerf 2 did not cut the square as one chain with round corners:\n${plan}")
endif()
expect_exit(0 convert ${dir}/square.dxf --out ${dir}/turned --templates ${EXAMPLES} --direction cw)
file(STRINGS ${dir}/turned/LIST6.txt plan)
list(GET plan 1 first)
string(STRIP "${first}" first)
if(NOT first STREQUAL "LINE 0,1000,0,0,B")
    message(FATAL_ERROR "--direction cw did not turn the square round:\n${plan}")
endif()

# Every flag at once on the sample drawing: a whole job.
expect_exit(0 convert ${EXAMPLES}/bracket.dxf --out ${dir}/all --templates ${EXAMPLES}
            --polylines --blocks --shortest-travel --inside-first --tolerance 0.001 --to-mm --remove-duplicates
            --curves --curve-tolerance 0.05 --kerf 0.2 --direction cw)
file(REMOVE_RECURSE ${dir})
