# `dxfcut` without a verb hands over to the windows' program beside it: it needs a display, stays open
# once started, and says so when its windows' program is not there.
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
string(RANDOM LENGTH 12 suffix)
set(dir "${CMAKE_CURRENT_BINARY_DIR}/windows-${suffix}")
file(MAKE_DIRECTORY ${dir})

execute_process(COMMAND ${no_display} ${DXFCUT} WORKING_DIRECTORY ${dir}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 1 OR NOT err MATCHES "there is no display")
    message(FATAL_ERROR "without a display: exit ${result}, expected 1 and a word on the display\n${out}${err}")
endif()

# Started, the windows wait for the operator (here on the message that MAIN.txt is missing) until the
# time-out ends them; a windows' program that cannot start ends at once.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${DXFCUT} WORKING_DIRECTORY ${dir}
                TIMEOUT 3 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result MATCHES "timeout")
    message(FATAL_ERROR "the windows did not stay open: exit ${result}\n${out}${err}")
endif()

# A copy of dxfcut alone has no windows' program beside it.
file(COPY ${DXFCUT} DESTINATION ${dir}/alone)
get_filename_component(name ${DXFCUT} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${dir}/alone/${name}
                WORKING_DIRECTORY ${dir} TIMEOUT 10 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 1 OR NOT err MATCHES "alone/dxfcut-windows could not be started")
    message(FATAL_ERROR "without its windows' program: exit ${result}, expected 1 naming it\n${out}${err}")
endif()
file(REMOVE_RECURSE ${dir})
