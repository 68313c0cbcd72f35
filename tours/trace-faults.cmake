# The one rule for a headless run's trace: any log line is a fault, except the Java side's
# notices of rewarded videos (every other line the game logs reports a problem).
#   include(trace-faults.cmake); trace_faults("${OUT}/trace.txt" "  prefix: " faults)
# appends "\n<prefix><line>" to the variable `faults` for each faulty line.
function(trace_faults trace prefix faultsVariable)
  set(faults "${${faultsVariable}}")
  file(STRINGS "${trace}" logLines REGEX "^[0-9.]+ log ")
  foreach(line IN LISTS logLines)
    if(NOT line MATCHES "^[0-9.]+ log _isRewardCacheDone")
      string(APPEND faults "\n${prefix}${line}")
    endif()
  endforeach()
  set(${faultsVariable} "${faults}" PARENT_SCOPE)
endfunction()
