#pragma once
// The photo of the stage: draws the background and stage layers (not the bar,
// overlays or effects) into one kept render texture, has it written once to the
// path the Java side gives, and asks the Java side to store or mail it.

#include "platform/base/RefPtr.h"

namespace platform {
class RenderTexture;
}

namespace game {

class PrintScreenManager {
public:
    enum Mode { MODE_SAVE, MODE_EMAIL };

    static PrintScreenManager* getInstance();

    // A new snapshot of the stage (the window-sized render texture, created on first use).
    platform::RenderTexture* printScreen();
    // Stores the snapshot in the device's pictures.
    void savePrintScreen();
    // Mails the snapshot.
    void sendEmailPrintScreen();
    // Writes the snapshot to the Java side's path unless this snapshot was written already,
    // then hands it over 0.2 s later.
    void beginSavePrintScreen();
    // Asks the Java side to store or mail the written file, by mode.
    void savePrintScreening();
    // The same for the mode of one press.
    void savePrintScreening(Mode mode);

    bool isSaved() const { return isSaved_; }
    Mode getMode() const { return mode_; }

private:
    PrintScreenManager() = default;
    platform::RenderTexture* renderTexture();

    platform::RefPtr<platform::RenderTexture> render_;
    bool isSaved_ = false;
    Mode mode_ = MODE_SAVE;
};

}  // namespace game
