# The longer play across processes, run in order on one kept folder (its pictures stay there too):
# a new game played and saved to slot 1; the save editor's slots 2 and 3; process 1 on slot 2; process 2
# on slot 3, which finds the high scores process 1 left.
# Called with -DPLAYTEST=... -DSAVEEDIT=... -DDATA=... -DSCRIPTS=... -DFOLDER=...
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})

function(step)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGN}")
    endif()
endfunction()

step(${PLAYTEST} --data ${DATA} --work ${FOLDER} ${SCRIPTS}/longer_play_start.playtest)
step(${SAVEEDIT} ${FOLDER} 1 2 weeks 2599 fleet-mission 1 0 next-rank-points 1 fleets-in-port)
step(${SAVEEDIT} ${FOLDER} 1 3 weeks 2000 debt 0 2 1000000 fleets-in-port)
step(${PLAYTEST} --data ${DATA} --work ${FOLDER} ${SCRIPTS}/longer_play_victory.playtest)
step(${PLAYTEST} --data ${DATA} --work ${FOLDER} ${SCRIPTS}/longer_play_defeat.playtest)
