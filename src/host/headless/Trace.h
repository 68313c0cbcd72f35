#pragma once
// The headless run's trace file: one line per event, "<virtual time, 3 decimals>
// <kind> <details>", e.g. "12.350 java showAdmobJNI", "0.017 audio music bg.mp3 loop",
// "3.000 log TEXTURE: cannot load dress7.png". Lines are flushed as written, so
// a run that dies still leaves its trace.

#include <fstream>
#include <functional>
#include <string>

namespace host {

class Trace {
public:
    // "12.350 java showAdmobJNI" from 12.35 and "java showAdmobJNI".
    static std::string formatLine(double seconds, const std::string& event);

    // Starts a new file. False when it cannot be written.
    bool open(const std::string& path);
    bool isOpen() const { return out_.is_open(); }
    // The virtual clock the lines are stamped with.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    // Writes one event ("<kind> <details>") at the clock's time; nothing when not open.
    void write(const std::string& event);

private:
    std::ofstream out_;
    std::function<double()> clock_;
};

}  // namespace host
