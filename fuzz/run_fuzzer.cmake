# Runs one fuzzer for a fixed time. New inputs go to the build tree's corpus, the committed seeds
# are only read, and a crash leaves its input under ARTIFACTS for reproducing it.
file(REMOVE_RECURSE ${ARTIFACTS})
file(MAKE_DIRECTORY ${CORPUS} ${ARTIFACTS})
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
          -dict=${DICTIONARY} -print_final_stats=1 -artifact_prefix=${ARTIFACTS}/
          ${CORPUS} ${SEEDS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(GLOB found ${ARTIFACTS}/*)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "${FUZZER} failed (${result}). To reproduce, run it on the input it left:\n"
                      "  ${found}")
endif()
