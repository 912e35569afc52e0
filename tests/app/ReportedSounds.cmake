# A run's report lists the sounds asked for under "sounds", and
# canopy_reportcheck sounds fails naming every path never asked for.
# cmake -DCANOPY=<program> -DREPORTCHECK=<checker> -DWORK=<folder> -P ReportedSounds.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CANOPY}" --headless --audio record --seconds 0.1 --data-dir "${WORK}/data"
                        --report "${WORK}/report.json"
                RESULT_VARIABLE exitCode OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT exitCode EQUAL 0)
  message(FATAL_ERROR "the run failed (${exitCode}):\n${errors}")
endif()
file(READ "${WORK}/report.json" report)
string(JSON soundsType ERROR_VARIABLE missing TYPE "${report}" sounds)
if(NOT soundsType STREQUAL "OBJECT")
  message(FATAL_ERROR "the report has no \"sounds\" object: ${missing}")
endif()

file(WRITE "${WORK}/heard.json" [[{ "sounds": { "event:/UI/ui_click": 2, "event:/Rain": 1 } }]])
execute_process(COMMAND "${REPORTCHECK}" sounds "${WORK}/heard.json" event:/UI/ui_click event:/Rain
                RESULT_VARIABLE heardCode OUTPUT_VARIABLE heardOut)
if(NOT heardCode EQUAL 0)
  message(FATAL_ERROR "sounds asked for were refused (${heardCode}): ${heardOut}")
endif()
execute_process(COMMAND "${REPORTCHECK}" sounds "${WORK}/heard.json" event:/UI/ui_click event:/Harvest event:/Plant
                RESULT_VARIABLE missedCode OUTPUT_VARIABLE missedOut)
if(NOT missedCode EQUAL 1 OR NOT missedOut MATCHES "event:/Harvest" OR NOT missedOut MATCHES "event:/Plant"
   OR missedOut MATCHES "ui_click")
  message(FATAL_ERROR "the missed sounds were not each named (${missedCode}): ${missedOut}")
endif()
