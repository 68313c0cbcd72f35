#include "host/headless/ProcessMemory.h"

#include <cstdlib>
#include <fstream>
#include <string>

#if defined(__GLIBC__)  // known once a C library header is in
#include <malloc.h>
#endif

namespace host {

ProcessMemory ProcessMemory::read() {
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    // Lines such as "VmRSS:\t  123456 kB".
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) memory.residentKb = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) memory.peakKb = std::atol(line.c_str() + 6);
    }
#if defined(__GLIBC__)
    struct mallinfo2 heap = mallinfo2();
    memory.heapInUseKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
    return memory;
}

}  // namespace host
