// The game's version, printed by `wedding --version`.
namespace game {
const char* gameVersion() { return "0.1.0"; }
}  // namespace game
