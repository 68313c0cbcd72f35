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
    // The number keys, of the main rows and the keypad alike, in order.
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

// The digit of a number key (0 to 9), or -1 for any other key.
constexpr int digitOf(KeyCode code) {
    const int offset = static_cast<int>(code) - static_cast<int>(KeyCode::Digit0);
    return offset >= 0 && offset <= 9 ? offset : -1;
}

// The number key of a digit 0 to 9.
constexpr KeyCode digitKey(int digit) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + digit);
}

}  // namespace platform
