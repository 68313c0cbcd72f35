#pragma once
// The groom's category buttons ("mandressup_UI.csb", on the left): tag 1 the
// shirts and trousers, tag 2 the jackets and ties, tag 3 the hand-held items
// and shoes.

#include "game/stages/dressup/ManDressUpListMediator.h"
#include "game/toolkit/CategoryButtonMediator.h"

namespace game {

class ManDressUpButtonMediator : public CategoryButtonMediator {
public:
    static ManDressUpButtonMediator* create();

protected:
    ManDressUpButtonMediator() = default;
    const char* sceneFile() const override { return "mandressup_UI.csb"; }
    const WardrobeTable& getWardrobe() const override { return ManDressUpListMediator::wardrobe(); }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
};

}  // namespace game
