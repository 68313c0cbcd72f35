#pragma once
// The couple's room, the groom stage's second view ("jiaju.csb", stretched
// over the window): the bed, carpet, curtain, dresser and wardrobe GameData
// says, and the furniture list, hidden to the right until the room view opens
// and rebuilt at every opening so that pieces won meanwhile show as owned.
// Tapping an owned piece puts it in the room with a sparkle; tapping one not
// won yet shows the notice. Takes no touches itself.

#include "game/core/DressType.h"
#include "game/core/GameMediator.h"
#include "game/toolkit/DressStage.h"

namespace game {

class JiaJuListMediator;

class JiaJuMediator : public GameMediator, public DressStage {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr const char* kSparkle = "dressup_stars";

    static JiaJuMediator* create();

    // Built once (onRun), then the plain node's enter; at the first entry the list is then hidden
    // off the right edge by its own width.
    void onEnter() override;
    // The room, its list, the five pieces without sparkle, the list hidden.
    void onRun() override;

    // Redraws one kind (bed to wardrobe) from GameData, with a sparkle when asked; a kind set to 0
    // keeps what it shows. Other types change nothing.
    void addJiaJu(DRESSTYPE kind, bool sparkle);
    // Opens the list with all the pieces, or pushes it off the right edge (0.5 s either way).
    void decodeVisible(bool show);
    // The notice that a piece is not won yet, as a modal panel.
    static void addNoJiaJu();

    // An owned piece chosen: shown with a sparkle. One not owned: the notice.
    void redrawDress(DRESSTYPE type) override;
    void onDressUnavailable(DRESSTYPE type) override;

    // The node of a kind under the room's root ("bed", ...), or null.
    platform::Node* getPieceNode(DRESSTYPE kind) const;
    JiaJuListMediator* getListPanel() const { return listPanel_; }

protected:
    JiaJuMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    JiaJuListMediator* listPanel_ = nullptr;  // a child of the room
};

}  // namespace game
