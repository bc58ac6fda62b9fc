# Builds one SQLite file from SQL sources, in order: into a temporary file first, renamed over
# the target only when every source ran cleanly, so a failed build never leaves a half file.
# -DSQLITE3=<sqlite3 tool> -DOUTPUT=<file> -DSOURCES=<a.sql;b.sql;...>
set(tmp "${OUTPUT}.tmp")
file(REMOVE "${tmp}" "${tmp}-journal")
foreach(src IN LISTS SOURCES)
  execute_process(COMMAND "${SQLITE3}" -bail "${tmp}"
                  INPUT_FILE "${src}" RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR err)
    file(REMOVE "${tmp}")
    message(FATAL_ERROR "sqlite3 failed on ${src}: ${err}")
  endif()
endforeach()
file(RENAME "${tmp}" "${OUTPUT}")
