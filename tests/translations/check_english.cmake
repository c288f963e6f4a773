# Translations.EnglishIsComplete: translations/pelagrum_en.ts has every text
# of the program translated, and lupdate finds nothing to change in it.
#   cmake -DLUPDATE=… -DTS=… -DSOURCES=<list file> -DWORK=<folder>
#         "-DOPTIONS=<lupdate options>" -P check_english.cmake
file(READ "${TS}" ts)

# An entry lupdate left to translate, or one whose text is no longer in the
# code: each named by its source text.
set(faults "")
foreach(kind unfinished vanished obsolete)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<comment>[^<]*</comment>[ \n]*)?<translation type=\"${kind}\""
    entries "${ts}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
    string(APPEND faults "  ${kind}: ${text}\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${TS} has entries to translate or remove:\n${faults}")
endif()

# lupdate run into a copy, as the update_translations target runs it.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${TS}" NAME)
file(COPY "${TS}" DESTINATION "${WORK}")
execute_process(COMMAND "${LUPDATE}" ${OPTIONS} "@${SOURCES}" -ts "${WORK}/${name}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
endif()
file(READ "${WORK}/${name}" updated)
if(NOT updated STREQUAL ts)
  message(FATAL_ERROR "lupdate changes ${TS}: the code's texts changed. Run "
    "`cmake --build <build> --target update_translations` and translate what it "
    "marks unfinished.\n${output}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "${name}: complete")
