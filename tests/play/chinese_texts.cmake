# Plays the every-window script in Chinese and compares the texts shown at each shot with the kept list, so that
# a change meant for English cannot alter what a Chinese player reads. After a deliberate change of a Chinese
# text, write the list again with `orvessa-drive --texts FILE` on that script.
file(REMOVE ${OUT})
execute_process(COMMAND ${DRIVER} --texts ${OUT} ${SCRIPT} RESULT_VARIABLE played OUTPUT_QUIET ERROR_VARIABLE log)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the script failed:\n${log}")
endif()
execute_process(COMMAND diff -u ${KEPT} ${OUT} RESULT_VARIABLE differs OUTPUT_VARIABLE difference)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "the Chinese texts changed:\n${difference}")
endif()
