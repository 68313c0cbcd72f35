#pragma once
// The room's furniture list ("jiaju_UI.csb", vertical, tap only): all fourteen
// pieces, beds 1-3, carpets 1-3, curtains 1-2, dressers 1-3 and wardrobes 1-3.
// Pieces up to their kind's maximum in GameData are owned; the others are grey.
// These icons never enter the wardrobe icon list and never carry a badge.

#include <vector>

#include "game/toolkit/DressListMediator.h"
#include "game/toolkit/ListIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "game/toolkit/ListType.h"

namespace game {

class JiaJuListMediator : public DressListMediator {
public:
    static constexpr const char* kSceneFile = "jiaju_UI.csb";

    static JiaJuListMediator* create();

    // The fourteen pieces as the list offers them, owned as GameData says now.
    static std::vector<LISTTYPE> getPieces();

    // Loads the panel (out of sight until the room view opens).
    void onRun() override;
    // Every piece, whatever the current category.
    void addVirtualDressIcon() override;

protected:
    JiaJuListMediator();

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
};

}  // namespace game
