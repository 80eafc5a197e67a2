# Compiles a catalogue with lrelease and fails on any text it would leave
# untranslated or unfinished: the program would show that text in Chinese.
# cmake -DLRELEASE=... -DTS=name.ts -DQM=name.qm -P release.cmake
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed on ${TS}:\n${out}${err}")
endif()
if(out MATCHES "([1-9][0-9]*) unfinished" OR out MATCHES "Ignored [0-9]+ untranslated")
  file(REMOVE ${QM})
  message(FATAL_ERROR "${TS} has texts without a finished translation "
    "(scripts/update-translations.sh, then translate them):\n${out}")
endif()
