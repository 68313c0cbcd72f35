#pragma once
// The wedding show, the closing stage: the bride as the player dressed her
// (with her painted face), joined on request by the groom or the bridesmaid,
// in front of one of five animated backgrounds ("showBg.csb" in the
// background layer: "park", "seaside", "youlun", "jiaotang", "chengbao").
// The pickers in the lower right corner (ShowButtonMediator) choose who is
// shown and where.
//
// Every figure is its own dress-up controller in show mode, so each builds,
// blinks and drags itself: the bridesmaid first, then the groom, then the
// bride, so the bride is drawn on top and asked first for a touch, and a
// figure that is not chosen is hidden and takes no touch. The pickers lie
// above all three.
//
// The backgrounds' pieces move for as long as the show is on: lights take
// turns every second, grass and seagulls flap through their frames, balloons
// rise and fall at a random pace of their own, and the seagulls fly across.

#include <vector>

#include "game/core/GameMediator.h"
#include "platform/base/Geometry.h"

namespace game {

class DressUpMediator;
class FriendDressUpMediator;
class ManDressUpMediator;
class ShowButtonMediator;

class ShowMediator : public GameMediator {
public:
    static constexpr float kFigureOffset = 250;  // design units right of the bride, small scale; the
                                                 // group is then brought into the window (FigureFit)
    static constexpr float kLightSeconds = 1.0f;
    static constexpr float kGrassSeconds = 0.2f;
    static constexpr float kWingSeconds = 0.1f;
    static constexpr float kBalloonRise = 100;
    static constexpr float kBuoyRise = 20;
    static constexpr float kFlightSeconds = 5;
    static constexpr float kFlightEndX = -50;  // the seagulls' background units
    static constexpr float kFlightStartX = 818;

    static ShowMediator* create();

    // Builds the show (onRun); the show itself takes no touch, its figures and pickers do.
    void onEnter() override;
    // The backgrounds, the figures, the pickers and the animations.
    void onRun() override;

    // Shows the figures of a figure choice: 1 the bride alone, 2 with the groom, 3 with the
    // bridesmaid.
    void showFigures(int choice);

    // --- the animations of the backgrounds
    void decodeTwoLight();
    void decodeCao();
    void decodeQiQiu();
    void decodeHaiOu();
    // A seagull's flight across, forever.
    void decodeHaiOuMove(platform::Node* bird);
    // The seagull starts again from the right edge.
    void decodeHaiOuMoveX(platform::Node* bird);

    DressUpMediator* getBride() const { return bride_; }
    ManDressUpMediator* getGroom() const { return groom_; }
    FriendDressUpMediator* getFriend() const { return friend_; }
    ShowButtonMediator* getButtons() const { return buttons_; }

protected:
    ShowMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    // Every child named `name` of every background.
    std::vector<platform::Node*> piecesNamed(const char* name) const;
    // Frames `prefix`1..`count` + `suffix`, each shown for `seconds` in turn, forever.
    void cycleFrames(const char* prefix, const char* suffix, int count, float seconds);
    // A figure in show mode, at x = 250·s, hidden until chosen.
    void addFigure(GameMediator* figure);

    FriendDressUpMediator* friend_ = nullptr;  // children
    ManDressUpMediator* groom_ = nullptr;
    DressUpMediator* bride_ = nullptr;
    ShowButtonMediator* buttons_ = nullptr;
};

}  // namespace game
