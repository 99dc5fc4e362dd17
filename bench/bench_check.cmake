# Runs every benchmark once, briefly, in random order: none may crash or report
# that its call drew nothing.
execute_process(COMMAND ${BENCH} --benchmark_enable_random_interleaving=true --benchmark_min_time=0.001
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the benchmarks failed (${rc}): ${out} ${err}")
endif()
if(out MATCHES "ERROR OCCURRED")
  message(FATAL_ERROR "a benchmark timed nothing: ${out}")
endif()
if(NOT out MATCHES "BM_Stage1Frame")
  message(FATAL_ERROR "the benchmarks did not run: ${out}")
endif()
