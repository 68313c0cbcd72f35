#pragma once
// The keys the game can tell apart. The Android Back key and Escape are one key.

namespace platform {

enum class KeyCode {
    None,
    Back,
    Escape = Back,
    Menu,
    Enter,
    Space,
    Other,
};

}  // namespace platform
