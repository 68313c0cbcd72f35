# Writes the installed documentation of `confetti-lane` from the binary itself, so it never
# drifts from the program: OUTPUT_DIR/confetti-lane-help.txt, what `confetti-lane --help`
# prints, and OUTPUT_DIR/confetti-lane.6.gz, a man page whose options are that usage text.
# Run as: cmake -DBINARY=... -DOUTPUT_DIR=... -P WriteHelp.cmake
function(run_binary argument variable)
  execute_process(COMMAND ${BINARY} ${argument} OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${BINARY} ${argument} failed: ${result}")
  endif()
  set(${variable} "${output}" PARENT_SCOPE)
endfunction()

# Text for roff: backslashes and minus signs escaped, a leading dot or quote made plain text,
# and the semicolons that stood in for themselves in the list of lines put back.
function(roff_escape text variable)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REPLACE "<semicolon>" ";" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

run_binary(--help usage)
run_binary(--version version)
string(STRIP "${version}" version)

# "  --window WxH        window size…" starts an option; a line indented further continues it.
set(options "")
string(REPLACE ";" "<semicolon>" lines "${usage}")
string(REPLACE "\n" ";" lines "${lines}")
foreach(line IN LISTS lines)
  if(line MATCHES "^  (-[^ ]*( [^ -][^ ]*)?(, -[^ ]*)?)  +(.*)$")
    roff_escape("${CMAKE_MATCH_1}" option)
    roff_escape("${CMAKE_MATCH_4}" text)
    string(APPEND options ".TP\n.B ${option}\n${text}\n")
  elseif(line MATCHES "^   +(.*)$")
    roff_escape("${CMAKE_MATCH_1}" text)
    string(APPEND options "${text}\n")
  endif()
endforeach()
if(options STREQUAL "")
  message(FATAL_ERROR "no options found in the usage of ${BINARY}")
endif()

roff_escape("${version}" version)
set(page ".TH CONFETTI\\-LANE 6 \"\" \"${version}\" \"Games\"
.SH NAME
confetti\\-lane \\- Confetti Lane, a wedding picture\\-book game for children
.SH SYNOPSIS
.B confetti\\-lane
[\\fIoptions\\fR]
.SH DESCRIPTION
Confetti Lane is a touch\\-screen makeover and dress\\-up game: a street of shops, a facial treatment, hair wash and styling,
makeup painted with a finger, dress\\-up of the bride, her bridesmaid and the groom,
a room to furnish, and a closing wedding show. It plays with a mouse or a touch
screen; Escape is the game's Back key.
.PP
With \\fB\\-\\-headless\\fR it runs without a window or audio device on a virtual clock,
following a script, and writes screenshots, scene dumps and a trace; the script
commands are in the README.
.SH OPTIONS
${options}.SH FILES
.TP
.I share/confetti\\-lane/
The game's pictures, scene files, particles and sounds, found from the binary's own
folder as ../share/confetti\\-lane (or as assets beside it in a build tree).
.TP
.I share/doc/confetti\\-lane/README.md
How to play, the headless scripts and the trace format.
.SH EXIT STATUS
0 when the game or the run went through, 1 when a shot, dump or folder could not be
written, 2 for a wrong option or script.
")

file(WRITE ${OUTPUT_DIR}/confetti-lane-help.txt "${usage}")
file(WRITE ${OUTPUT_DIR}/man/confetti-lane.6 "${page}")
file(ARCHIVE_CREATE OUTPUT ${OUTPUT_DIR}/confetti-lane.6.gz PATHS ${OUTPUT_DIR}/man/confetti-lane.6
     FORMAT raw COMPRESSION GZip MTIME 0)
