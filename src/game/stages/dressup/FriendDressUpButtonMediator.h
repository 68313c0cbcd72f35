#pragma once
// The bridesmaid's category buttons ("frienddressup_UI.csb", on the left):
// tag 1 the tops and trousers, tag 2 the dresses, tag 3 the bags, shoes and
// hand-held items.

#include "game/stages/dressup/FriendDressUpListMediator.h"
#include "game/toolkit/CategoryButtonMediator.h"

namespace game {

class FriendDressUpButtonMediator : public CategoryButtonMediator {
public:
    static FriendDressUpButtonMediator* create();

protected:
    FriendDressUpButtonMediator() = default;
    const char* sceneFile() const override { return "frienddressup_UI.csb"; }
    const WardrobeTable& getWardrobe() const override { return FriendDressUpListMediator::wardrobe(); }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
};

}  // namespace game
