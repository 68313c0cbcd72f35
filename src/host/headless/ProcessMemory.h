#pragma once
// What the process holds in memory, as the kernel counts it: the resident set now
// and its peak so far (what `/usr/bin/time -v` calls the maximum resident set size),
// read from /proc/self/status; and the heap bytes malloc has handed out and not had
// back (glibc), so that resident memory well above it shows a fragmented heap rather
// than live data. Each is 0 where it cannot be read.

namespace host {

struct ProcessMemory {
    long residentKb = 0;   // VmRSS, kB
    long peakKb = 0;       // VmHWM, kB
    long heapInUseKb = 0;  // malloc's blocks in use, small and mmapped, kB

    static ProcessMemory read();
};

}  // namespace host
