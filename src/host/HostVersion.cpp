// The window title the desktop host shows until the game names its view.
namespace host {
const char* defaultWindowTitle() { return "My Game"; }
}  // namespace host
