# A headless run asked for less time than the loading takes plays until the
# game has loaded and reports the loaded world.
# cmake -DCANOPY=<program> -DWORK=<folder> -P ShortHeadlessRun.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CANOPY}" --headless --seconds 0.1 --data-dir "${WORK}/data" --report "${WORK}/report.json"
                RESULT_VARIABLE exitCode OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT exitCode EQUAL 0)
  message(FATAL_ERROR "the short run failed (${exitCode}):\n${errors}")
endif()
file(READ "${WORK}/report.json" report)
string(JSON loaded GET "${report}" gameLoaded)
string(JSON frames GET "${report}" frames)
string(JSON areas GET "${report}" areaCount)
if(NOT loaded OR frames LESS_EQUAL 6 OR areas LESS 1)
  message(FATAL_ERROR "the report is not of a loaded world: gameLoaded ${loaded}, ${frames} frames, ${areas} areas")
endif()
