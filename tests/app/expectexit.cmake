# expect_exit(CODE ARGS...): runs dxfcut with ARGS, fails unless it exits with CODE; its output is left in
# last_output for the caller to look at.
function(expect_exit expected)
    execute_process(COMMAND ${DXFCUT} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL expected)
        message(FATAL_ERROR "dxfcut ${ARGN}: exit ${result}, expected ${expected}\n${out}${err}")
    endif()
    set(last_output "${out}${err}" PARENT_SCOPE)
endfunction()
