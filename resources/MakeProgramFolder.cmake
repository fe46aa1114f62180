# Lays out the program folder. Run on every build; it never overwrites a
# notebook or a picture the learner may have changed.
file(MAKE_DIRECTORY "${DEST}/Db/img" "${DEST}/help")

# Help pages are the program's own and always refreshed.
if(EXISTS "${SOURCE}/help")
  file(COPY "${SOURCE}/help/" DESTINATION "${DEST}/help")
endif()

# The data-file icon the desktop shows for notebooks.
foreach(icon datafile.svg datafile.png glossaroo.svg glossaroo.png)
  if(EXISTS "${SOURCE}/icons/${icon}")
    file(COPY "${SOURCE}/icons/${icon}" DESTINATION "${DEST}")
  endif()
endforeach()

# Shipped pictures: copied only where no file of that name exists yet.
file(GLOB pictures "${SOURCE}/Db/img/*")
foreach(picture IN LISTS pictures)
  get_filename_component(name "${picture}" NAME)
  if(NOT EXISTS "${DEST}/Db/img/${name}")
    file(COPY "${picture}" DESTINATION "${DEST}/Db/img")
  endif()
endforeach()

# The notebook: built from the SQL text only when none exists yet.
set(notebook "${DEST}/Db/GlossarooWords.glw")
if(NOT EXISTS "${notebook}")
  find_program(SQLITE3 sqlite3 REQUIRED)
  set(partial "${DEST}/Db/GlossarooWords.glw.partial")
  file(REMOVE "${partial}")
  foreach(sql schema.sql content.sql)
    if(EXISTS "${SOURCE}/Db/${sql}")
      execute_process(COMMAND "${SQLITE3}" -bail "${partial}"
                      INPUT_FILE "${SOURCE}/Db/${sql}"
                      RESULT_VARIABLE failed OUTPUT_QUIET)
      if(failed)
        file(REMOVE "${partial}")
        message(FATAL_ERROR "Could not build the notebook from ${sql}")
      endif()
    endif()
  endforeach()
  # Fold the write-ahead log into the file before it is moved into place.
  execute_process(COMMAND "${SQLITE3}" "${partial}" "PRAGMA wal_checkpoint(TRUNCATE);" OUTPUT_QUIET)
  file(REMOVE "${partial}-wal" "${partial}-shm")
  file(RENAME "${partial}" "${notebook}")
  message(STATUS "Made the notebook ${notebook}")
endif()
