#pragma once
// The bride's category buttons ("dressup_UI.csb", left centre): tag 1 the
// dresses; tag 2 earrings, necklaces and headwear; tag 3 veils, gloves and shoes.

#include "game/stages/dressup/DressUpListMediator.h"
#include "game/toolkit/CategoryButtonMediator.h"

namespace game {

class DressUpButtonMediator : public CategoryButtonMediator {
public:
    static DressUpButtonMediator* create();

protected:
    DressUpButtonMediator() = default;

    const char* sceneFile() const override { return "dressup_UI.csb"; }
    const WardrobeTable& getWardrobe() const override { return DressUpListMediator::wardrobe(); }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
};

}  // namespace game
