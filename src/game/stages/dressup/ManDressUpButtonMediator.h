#pragma once
// The groom's category buttons ("mandressup_UI.csb", on the left): tag 1 the
// shirts and trousers, tag 2 the jackets and ties, tag 3 the hand-held items
// and shoes.

#include "game/toolkit/CategoryButtonMediator.h"

namespace game {

class ManDressUpButtonMediator : public CategoryButtonMediator {
public:
    static ManDressUpButtonMediator* create();

protected:
    ManDressUpButtonMediator() = default;
    const char* sceneFile() const override { return "mandressup_UI.csb"; }
    std::vector<DRESSTYPE> pageOf(int tag) const override;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
};

}  // namespace game
