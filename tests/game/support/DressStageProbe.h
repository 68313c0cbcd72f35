#pragma once
// A stand-in stage for the wardrobe's icons and panels: writes down what they
// ask it to redraw, the unavailable items tapped and the panel closings.

#include <vector>

#include "game/core/GameMediator.h"
#include "game/toolkit/DressStage.h"

namespace gametest {

class DressStageProbe : public game::GameMediator, public game::DressStage {
public:
    static DressStageProbe* create() { return platform::createAutoreleased<DressStageProbe>(); }

    void redrawDress(game::DRESSTYPE type) override { redrawn.push_back(type); }
    void onDressUnavailable(game::DRESSTYPE type) override { unavailable.push_back(type); }
    void onDressBack() override { ++backs; }

    std::vector<game::DRESSTYPE> redrawn;
    std::vector<game::DRESSTYPE> unavailable;
    int backs = 0;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    DressStageProbe() = default;
};

}  // namespace gametest
