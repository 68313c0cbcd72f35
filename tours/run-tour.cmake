# Plays a tour (a headless script) and checks it: the game must end it with
# status 0 (every `expect` line of the tour met; the game names each one that is
# not, "FILE:LINE: expect ...: found ..."), write every shot the tour asks for,
# log nothing but the rewarded-video notices, and meet the tour's
# "#expect FILE [TEXT]" lines (FILE, below OUT, exists and holds TEXT: the photo
# written); then the shots are laid out on one contact sheet, also when the run
# failed, so that the sheet shows what went wrong.
#
#   cmake -DGAME=build/confetti-lane -DCONTACTSHEET=build/contactsheet \
#         -DTOUR=tours/whole-game.txt -DOUT=build/tour [-DWINDOW=1080x2340] -P tours/run-tour.cmake
#
# WINDOW is the headless window's size (default 768x1024, the game's design shape).
# OUT is emptied first; it then holds the shots (NAME.png, in the tour's order),
# the trace (trace.txt) and the sheet (contact-sheet.png). -DARGS="--check-damage;..."
# passes more options to the game.
# The game binary was once passed as WEDDING.
if(NOT DEFINED GAME AND DEFINED WEDDING)
  set(GAME "${WEDDING}")
endif()
foreach(variable GAME CONTACTSHEET TOUR OUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "tour: -D${variable}=... is missing")
  endif()
endforeach()

if(NOT DEFINED WINDOW)
  set(WINDOW 768x1024)
endif()

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(
  COMMAND "${GAME}" --headless --seed 1 --window "${WINDOW}" --script "${TOUR}" --out "${OUT}"
    --trace "${OUT}/trace.txt" ${ARGS}
  RESULT_VARIABLE status)
set(faults "")
if(NOT status EQUAL 0)
  string(APPEND faults "\n  the game ended the tour with status ${status} (its lines above name the steps)")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/trace-faults.cmake")
trace_faults("${OUT}/trace.txt" "  " faults)

# Every shot of the tour, in its order.
file(STRINGS "${TOUR}" shotLines REGEX "^[ \t]*shot[ \t]+")
set(shots "")
foreach(line IN LISTS shotLines)
  string(REGEX REPLACE "^[ \t]*shot[ \t]+([^ \t#]+).*$" "\\1" name "${line}")
  if(NOT EXISTS "${OUT}/${name}.png")
    string(APPEND faults "\n  no shot ${name}.png")
  endif()
  list(APPEND shots "${OUT}/${name}.png")
endforeach()
if(NOT shots)
  string(APPEND faults "\n  the tour takes no shot")
endif()

# What the tour says must have happened.
file(STRINGS "${TOUR}" expectLines REGEX "^#expect[ \t]+")
foreach(line IN LISTS expectLines)
  string(REGEX REPLACE "^#expect[ \t]+([^ \t]+)[ \t]*(.*)$" "\\1" expectFile "${line}")
  string(REGEX REPLACE "^#expect[ \t]+([^ \t]+)[ \t]*(.*)$" "\\2" expectText "${line}")
  if(NOT EXISTS "${OUT}/${expectFile}")
    string(APPEND faults "\n  no ${expectFile}")
  elseif(NOT expectText STREQUAL "")
    file(READ "${OUT}/${expectFile}" content)
    string(FIND "${content}" "${expectText}" at)
    if(at EQUAL -1)
      string(APPEND faults "\n  ${expectFile} does not hold \"${expectText}\"")
    endif()
  endif()
endforeach()

if(shots)
  execute_process(COMMAND "${CONTACTSHEET}" --out "${OUT}/contact-sheet.png" --columns 6 ${shots}
                  RESULT_VARIABLE sheetStatus)
  if(NOT sheetStatus EQUAL 0)
    string(APPEND faults "\n  the contact sheet was not written (status ${sheetStatus})")
  endif()
endif()

if(faults)
  message(FATAL_ERROR "tour: ${TOUR} at ${WINDOW} went wrong:${faults}")
endif()
list(LENGTH shots count)
message(STATUS "tour: ${TOUR} at ${WINDOW}: ${count} shots and the contact sheet in ${OUT}")
