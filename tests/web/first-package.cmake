# The web page starts on the logo's package and goes on to the title once the first package is
# in: plays the logo on the logo's package alone, then tests/web/first-screens.txt headless on
# those two packages' files only (scripts/web-packages --extract); any log line (a picture,
# scene file or sound missing from them) fails it, except the Java side's notices of rewarded
# videos. Headless nothing waits for a package, so the logo-only run ends before the logo's
# 1.5 s are up (the page would keep the logo until the first package is in).
#   cmake -DGAME=build/confetti-lane -DPACKAGER=scripts/web-packages -DASSETS=build/assets
#         -DSCRIPT=tests/web/first-screens.txt -DOUT=build/web-first-package -P first-package.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../tours/trace-faults.cmake")
foreach(variable GAME PACKAGER ASSETS SCRIPT OUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "first-package: -D${variable}=... is missing")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT}")
file(WRITE "${OUT}/logo.txt" "wait 1.4\nshot logo\n")
set(faults "")
foreach(run "logo;${OUT}/logo.txt" "logo,first;${SCRIPT}")
  list(GET run 0 packages)
  list(GET run 1 script)
  set(dir "${OUT}/${packages}")
  execute_process(COMMAND python3 "${PACKAGER}" --extract ${packages} "${ASSETS}" "${dir}/assets" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "first-package: the packages ${packages} could not be extracted (${status})")
  endif()
  execute_process(
    COMMAND "${GAME}" --headless --seed 1 --assets "${dir}/assets" --script "${script}" --out "${dir}"
            --trace "${dir}/trace.txt"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "first-package: the game ended ${script} with status ${status}")
  endif()
  trace_faults("${dir}/trace.txt" "  on ${packages}: " faults)
endforeach()
if(faults)
  message(FATAL_ERROR "first-package: the first screens need files of a later package:${faults}")
endif()
message(STATUS "first-package: the logo plays on its package, the first screens on the first package")
