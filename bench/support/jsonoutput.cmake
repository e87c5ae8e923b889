# Runs a benchmark executable with the arguments given and fails unless what it writes on its
# standard output is one JSON document with a non-empty "benchmarks" list: a benchmark that ignores
# --benchmark_format prints its console table instead.
#   cmake -DBENCH=<executable> -DARGS=<;-list> -P jsonoutput.cmake
execute_process(COMMAND ${BENCH} ${ARGS} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${BENCH} exited with ${rc}:\n${err}")
endif()
string(JSON count ERROR_VARIABLE bad LENGTH "${out}" benchmarks)
if(bad)
  message(FATAL_ERROR "not JSON on the standard output (${bad}):\n${out}")
endif()
if(count EQUAL 0)
  message(FATAL_ERROR "no benchmark reported:\n${out}")
endif()
string(JSON name GET "${out}" benchmarks 0 name)
message(STATUS "${count} benchmark runs in JSON, the first ${name}")
