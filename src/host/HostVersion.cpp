// What `confetti-lane --version` prints: the program's name and the game's version.
#include <string>

#include "host/HostOptions.h"

namespace game {
const char* gameVersion();  // src/game/GameVersion.cpp, which has no header of its own
}  // namespace game

namespace host {

const char* HostOptions::version() {
    static const std::string* text = new std::string(std::string(kProgramName) + " " + game::gameVersion());
    return text->c_str();
}

}  // namespace host
