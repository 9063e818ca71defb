# run(COMMAND...): for the tests' CMake scripts, runs a command and stops the
# script, with the command and all it said, unless it succeeds.
function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        list(JOIN ARGV " " command)
        message(FATAL_ERROR "${command}\nfailed (${status}):\n${out}")
    endif()
endfunction()
