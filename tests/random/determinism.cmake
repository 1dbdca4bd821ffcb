# One seed gives one course: the same course twice gives the same script, and the script replayed from a
# fresh start (the course itself was forked from the contact script's run) ends in the same game.
# Called with -DRANDOM=... -DPLAYTEST=... -DDATA=... -DSCRIPT=... -DFROM=... -DFOLDER=...
file(REMOVE_RECURSE ${FOLDER})
foreach(run first second)
    file(MAKE_DIRECTORY ${FOLDER}/${run})
    execute_process(COMMAND ${RANDOM} --data ${DATA} --seeds 1-1 --actions 150 --keep --from ${FROM}
                            --logs ${FOLDER}/${run} ${SCRIPT}
                    OUTPUT_VARIABLE output RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the ${run} run failed (${status}):\n${output}")
    endif()
    string(REGEX MATCH "hash: [0-9a-f]+" course_hash "${output}")
    file(GLOB course ${FOLDER}/${run}/*.playtest)
    file(READ ${course} ${run}_script)
endforeach()
if(NOT first_script STREQUAL second_script)
    message(FATAL_ERROR "the same seed played two courses: ${FOLDER}/first and ${FOLDER}/second differ")
endif()
execute_process(COMMAND ${PLAYTEST} --data ${DATA} ${course} OUTPUT_VARIABLE replay RESULT_VARIABLE status)
string(REGEX MATCH "hash: [0-9a-f]+" replay_hash "${replay}")
if(NOT status EQUAL 0 OR course_hash STREQUAL "" OR NOT replay_hash STREQUAL course_hash)
    message(FATAL_ERROR "the replay of ${course} (${status}) ended in '${replay_hash}', the course in '${course_hash}'")
endif()
