// The game's version, printed by `confetti-lane --version`.
namespace game {
const char* gameVersion() { return "0.1.0"; }
}  // namespace game
