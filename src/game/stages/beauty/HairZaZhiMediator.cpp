/*
 * Runs the magazine dialog: a timed flip of frames, two models per page, and touches that leaf,
 * choose or close. The flip is made of separate actions on each frame node, all started together
 * and kept in step by their delays. A press is remembered when the touch begins and acted on when
 * it ends. A choice goes through GameData to the stage's addHair, and both it and a tap outside
 * lead to onEnd, which sets closing_ to shut out further input until the dialog is removed.
 */
#include "game/stages/beauty/HairZaZhiMediator.h"

#include <string>

#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "game/stages/beauty/HairMask2Mediator.h"
#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;

namespace {
constexpr float kPulseSmall = 0.8f, kPulseBig = 1.2f;
// In opening order; onEnd walks the same list from the back. Both loops count to 4 and must follow
// a change of its length.
constexpr const char* kFrames[] = {"zazhi1_mask", "zazhi2_mask", "zazhi3_mask", "zazhi4_mask"};
// Each name here needs its branch in onTouchEnded, or pressing that node would do nothing.
constexpr const char* kPressable[] = {"zuoButton_mask", "youButton_mask", "rentai13579_mask",
                                      "rentai246810_mask"};
constexpr const char* kPageTurnSound = "pageturn.mp3";
constexpr const char* kChooseSound = "buttonclothes.mp3";  // the sparkle of every look put on

void play(const char* sound) { GameSoundManager::getInstance()->playEffect(sound); }

std::string modelPicture(int number) { return "fairButton" + std::to_string(number) + "_mask.png"; }

// The holder is emptied before the new picture is tried, so a picture that fails to load leaves an
// empty place and not the model of the previous page.
void showModel(Node* holder, int number) {
    if (!holder) return;
    holder->removeAllChildren();
    if (platform::Sprite* model = platform::Sprite::create(modelPicture(number))) holder->addChild(model);
}
}  // namespace

HairZaZhiMediator* HairZaZhiMediator::create() { return platform::createAutoreleased<HairZaZhiMediator>(); }

Node* HairZaZhiMediator::child(const char* name) const {
    return GameReaderManager::getNodeFromParent(getReaderUINode(), name);
}

Node* HairZaZhiMediator::content(const char* name) const {
    return GameReaderManager::getNodeFromParent(child("zazhi"), name);
}

void HairZaZhiMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("zazhi.csb", "center", GameReaderManager::SCALE_SMALL));
    onStart();
    // The page has to be set before onPage, which works out the model numbers from it: page 1
    // shows 1 and 2.
    page_ = 1;
    onPage();
    for (const char* arrow : {"zuoButton_mask", "youButton_mask"}) {
        if (Node* node = content(arrow)) {
            node->runAction(platform::RepeatForever::create(
                platform::Sequence::create({platform::ScaleTo::create(kPulseSeconds, kPulseSmall),
                                            platform::ScaleTo::create(kPulseSeconds, kPulseBig)})));
        }
    }
}

void HairZaZhiMediator::playFrame(Node* frame, float showAt, float hideAt) {
    if (!frame) return;
    // Drops what an earlier flip still had planned, so closing during the opening does not let an
    // old show or hide step cut in.
    frame->stopAllActions();
    frame->setVisible(showAt == 0);
    std::vector<platform::IntervalAction*> steps;
    if (showAt > 0) {
        steps.push_back(platform::DelayTime::create(showAt));
        steps.push_back(platform::Show::create());
    }
    if (hideAt >= 0) {
        // Times are counted from the start of the flip, but a delay counts from the step before
        // it. Shown at 0.2 and hidden at 0.4 gives a wait of 0.2, show, a wait of 0.2, hide.
        steps.push_back(platform::DelayTime::create(hideAt - showAt));
        steps.push_back(platform::Hide::create());
    }
    // A frame shown at once and never hidden has no steps, and then there is no sequence to run.
    if (!steps.empty()) frame->runAction(platform::Sequence::create(steps));
}

void HairZaZhiMediator::onStart() {
    for (int i = 0; i < 4; ++i) {
        const float showAt = kFrameSeconds * static_cast<float>(i);
        playFrame(child(kFrames[i]), showAt, i < 3 ? showAt + kFrameSeconds : -1);
    }
    playFrame(child("zazhi"), 4 * kFrameSeconds, -1);
}

void HairZaZhiMediator::onEnd() {
    if (closing_) return;
    closing_ = true;
    for (int i = 0; i < 4; ++i) {
        const float showAt = kFrameSeconds * static_cast<float>(i);
        // Frame 4 shows from 0 to 0.2 s, frame 3 to 0.4 s, frame 2 to 0.6 s, and frame 1 stays
        // until the dialog goes at 0.8 s.
        playFrame(child(kFrames[3 - i]), showAt, i < 3 ? showAt + kFrameSeconds : -1);
    }
    if (Node* open = child("zazhi")) {
        // The opening may still have a show step waiting at 0.8 s; without the stop it could bring
        // the pages back over the closing frames.
        open->stopAllActions();
        open->setVisible(false);
    }
    runAction(platform::Sequence::create({platform::DelayTime::create(4 * kFrameSeconds),
                                          platform::CallFunc::create([this] { removeThis(); })}));
}

void HairZaZhiMediator::removeThis() { GameUiLayer::getInstance()->removeSUI(this); }

// Page 5 gives 9 and 10. The highest number equals the stage's kDyeOffset, so every style chosen
// here counts as undyed; more pages would run into the dyed numbers.
void HairZaZhiMediator::onPage() {
    showModel(content("hair13579"), 2 * page_ - 1);
    showModel(content("hair246810"), 2 * page_);
}

bool HairZaZhiMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    if (closing_) return true;
    const platform::Vec2 at = touch->getLocation();
    // The loop does not stop at a hit, so where two nodes overlap the later one in the list wins.
    for (const char* name : kPressable) {
        Node* node = content(name);
        if (GameOther::getIsClickNode(node, at)) setClickTargetNode(node);
    }
    // A press on an arrow or model is never taken as a tap outside, even where that node reaches
    // past the outline.
    if (!getClickTargetNode() && !GameOther::getIsClickNode(child("zazhi_kb_mask"), at)) onEnd();
    return true;
}

void HairZaZhiMediator::onTouchEnded(platform::Touch*, platform::Event*) {
    Node* target = getClickTargetNode();
    if (closing_ || !target) return;
    // Forgotten before acting, so the next touch starts with no target and can again be judged as
    // outside.
    setClickTargetNode(nullptr);
    const std::string& name = target->getName();
    if (name == "zuoButton_mask") {
        // Wraps from page 1 to page 5; the right arrow below wraps from 5 to 1.
        page_ = page_ < 2 ? kPages : page_ - 1;
        play(kPageTurnSound);
        onPage();
    } else if (name == "youButton_mask") {
        page_ = page_ > kPages - 1 ? 1 : page_ + 1;
        play(kPageTurnSound);
        onPage();
    } else if (name == "rentai13579_mask") {
        choose(2 * page_ - 1);
    } else if (name == "rentai246810_mask") {
        choose(2 * page_);
    }
}

void HairZaZhiMediator::onTouchCancelled(platform::Touch*, platform::Event*) { setClickTargetNode(nullptr); }

void HairZaZhiMediator::choose(int hairNum) {
    // The number is stored before addHair is called, because the stage reads it from there.
    // Choosing style 3 again after dyeing it sets 13 back to 3, so it appears undyed and can be
    // dyed once more.
    GameData::getInstance()->setHairNum(hairNum);
    play(kChooseSound);
    if (auto* stage = dynamic_cast<HairMask2Mediator*>(getCallBackNode())) stage->addHair();
    onEnd();
}

}  // namespace game
