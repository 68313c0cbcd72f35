/*
 * Sets up the closing show and starts the endless movement of its backgrounds. The build adds the
 * figures first and the pickers last, because the pickers apply their initial choice as they are
 * built and call back into showFigures. Once everything has entered, the figures are shifted
 * together to fit the window. The animations look up background pieces by name and hand each one a
 * repeating action, so nothing here has to be updated frame by frame.
 */
#include "game/stages/show/ShowMediator.h"

#include <string>
#include <vector>

#include "game/core/GameNodeActions.h"
#include "game/core/GameOther.h"
#include "game/core/GameRandom.h"
#include "game/core/GameReaderManager.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "game/stages/dressup/FriendDressUpMediator.h"
#include "game/stages/dressup/ManDressUpMediator.h"
#include "game/stages/show/ShowButtonMediator.h"
#include "game/toolkit/FigureFit.h"
#include "platform/actions/Actions.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {
constexpr int kLightFrames = 2;
constexpr int kGrassFrames = 3;
constexpr int kWingFrames = 3;
}  // namespace

ShowMediator* ShowMediator::create() { return platform::createAutoreleased<ShowMediator>(); }

void ShowMediator::onEnter() {
    // Read before entering, because entering builds the show and the answer would then always be
    // yes. The shift below is thus applied only on the entry that builds.
    const bool building = !isBuilt();
    enterWithoutTouches();
    // The figures have dressed themselves as they entered, just above: they stand at their written
    // places, or as near as keeps the bride and whoever joins her whole in the window.
    if (!building || !bride_ || !groom_ || !friend_) return;
    // One shift is worked out for all three, hidden ones included, so the distances between them
    // stay as they were and a later choice needs no new placing.
    const float shift = FigureFit::groupShift({bride_->getGirl(), groom_->getGirl(), friend_->getGirl()});
    for (Node* figure : {static_cast<Node*>(bride_), static_cast<Node*>(groom_), static_cast<Node*>(friend_)})
        FigureFit::shiftBy(figure, shift);
}

void ShowMediator::onRun() {
    setReaderUIBgNode(
        GameReaderManager::getNodeReaderFile("showBg.csb", "center", GameReaderManager::SCALE_BIG));

    friend_ = FriendDressUpMediator::create();
    // Show mode is set before the figure is added, as a figure dresses itself on entering.
    friend_->setIsShow(true);
    addFigure(friend_);

    groom_ = ManDressUpMediator::create();
    groom_->setIsShow(true);
    addFigure(groom_);

    bride_ = DressUpMediator::create();
    bride_->setIsShow(true);
    addChild(bride_);

    buttons_ = ShowButtonMediator::create();
    buttons_->setCallBackNode(this);
    addChild(buttons_);

    decodeTwoLight();
    decodeCao();
    decodeQiQiu();
    decodeHaiOu();
}

void ShowMediator::addFigure(GameMediator* figure) {
    // With a small scale of 0.8 the figure stands at 250 × 0.8 = 200.
    figure->setPositionX(kFigureOffset * GameOther::getWindowSmallScale());
    figure->setVisible(false);
    addChild(figure);
}

void ShowMediator::showFigures(int choice) {
    // Both are set on each call, so choosing one hides the other, and any number but 2 or 3 leaves
    // the bride alone.
    if (groom_) groom_->setVisible(choice == 2);
    if (friend_) friend_->setVisible(choice == 3);
}

// --- animations -----------------------------------------------------------------------------------

std::vector<Node*> ShowMediator::piecesNamed(const char* name) const {
    std::vector<Node*> found;
    if (!getReaderUIBgNode()) return found;
    for (Node* background : getReaderUIBgNode()->getChildren()) {
        // Only direct children of a background are searched, and a name used in several
        // backgrounds gives several pieces.
        for (Node* piece : background->getChildren()) {
            if (piece->getName() == name) found.push_back(piece);
        }
    }
    return found;
}

void ShowMediator::cycleFrames(const char* prefix, const char* suffix, int count, float seconds) {
    for (int i = 1; i <= count; ++i) {
        const std::string name = prefix + std::to_string(i) + suffix;
        for (Node* frame : piecesNamed(name.c_str())) {
            // Hidden first, then given its wait, its time on and its time off. With three frames
            // of 0.2 s, frame 2 gets 0.2, 0.2 and 0.2, and frame 3 gets 0.4, 0.2 and 0. Each cycle
            // adds up to 0.6 s, which keeps the frames from overlapping or drifting apart.
            frame->setVisible(false);
            GameNodeActions::blinkForever(frame, seconds * static_cast<float>(i - 1), seconds,
                                          seconds * static_cast<float>(count - i));
        }
    }
}

void ShowMediator::decodeTwoLight() { cycleFrames("twolight", "", kLightFrames, kLightSeconds); }

void ShowMediator::decodeCao() { cycleFrames("cao", "", kGrassFrames, kGrassSeconds); }

void ShowMediator::decodeQiQiu() {
    if (!getReaderUIBgNode()) return;
    for (Node* background : getReaderUIBgNode()->getChildren()) {
        for (Node* piece : background->getChildren()) {
            // Drawn for every piece, balloon or not, so each balloon keeps the pace of its place.
            const float seconds = static_cast<float>(GameRandom::mod(30) + 10) / 10;
            float rise = 0;
            if (piece->getName() == "qiqiu") rise = kBalloonRise;
            if (piece->getName() == "qiqiu1") rise = kBuoyRise;
            if (rise == 0) continue;
            const Vec2 at = piece->getPosition();
            // A "qiqiu" at height 200 swings between 200 and 300, a "qiqiu1" between 200 and 220.
            GameNodeActions::swingForever(piece, at, Vec2(at.x, at.y + rise), seconds);
        }
    }
}

void ShowMediator::decodeHaiOu() {
    cycleFrames("bird", "_youlun", kWingFrames, kWingSeconds);
    for (int i = 1; i <= kWingFrames; ++i) {
        const std::string name = "bird" + std::to_string(i) + "_youlun";
        // Every wing frame is a node of its own, so each gets the same flight, also while hidden;
        // otherwise the bird would jump when its frames change.
        for (Node* bird : piecesNamed(name.c_str())) decodeHaiOuMove(bird);
    }
}

void ShowMediator::decodeHaiOuMove(Node* bird) {
    if (!bird) return;
    // The first pass starts wherever the scene placed the bird. Later ones cover 818 to -50, which
    // is 868 units in 5 s, at the height read here.
    bird->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::MoveTo::create(kFlightSeconds, Vec2(kFlightEndX, bird->getPositionY())),
         platform::CallFuncN::create([this](Node* done) { decodeHaiOuMoveX(done); })})));
}

void ShowMediator::decodeHaiOuMoveX(Node* bird) {
    if (bird) bird->setPositionX(kFlightStartX);
}

}  // namespace game
