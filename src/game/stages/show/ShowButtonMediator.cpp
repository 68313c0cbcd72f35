/*
 * Runs the two pickers of the show, from the touch on a button to the change on the stage. A touch
 * either toggles a picker or stores a new choice, and the decode step then reads that choice back,
 * switches the options' looks and passes it on to the show. Whether a picker is open is not stored
 * anywhere: the horizontal scale of its panel is the state, 0 for closed and 1 for open. The show
 * has to be set as callback node before the build, because the build already applies both choices.
 */
#include "game/stages/show/ShowButtonMediator.h"

#include <string>

#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/stages/show/ShowMediator.h"
#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"

namespace game {

using platform::Node;

namespace {

// The looks are told apart by node tag, since both nodes of an option share one name.
constexpr int kNormalLook = 1;
constexpr int kSelectedLook = 2;

// The option number of a node named prefix + "_" + n, or 0.
int optionNumber(const Node* node, const char* prefix, int count) {
    const std::string head = std::string(prefix) + "_";
    const std::string& name = node->getName();
    // The whole name is compared, so with prefix "bg" the node "bg_3" gives 3, while "bg_30" or a
    // panel's decoration gives 0.
    for (int n = 1; n <= count; ++n) {
        if (name == head + std::to_string(n)) return n;
    }
    return 0;
}

// The background nodes under the show's background root, by choice.
constexpr const char* kBackgrounds[ShowButtonMediator::kBackgroundCount] = {"park", "seaside", "youlun",
                                                                            "jiaotang", "chengbao"};

}  // namespace

// The counts here bound the option numbers and also set how long closing waits before the panel
// folds.
const ShowButtonMediator::Picker ShowButtonMediator::kRenwu{"renwubg", "renwu", kFigureCount};
const ShowButtonMediator::Picker ShowButtonMediator::kBg{"bgbg", "bg", kBackgroundCount};

ShowButtonMediator* ShowButtonMediator::create() {
    return platform::createAutoreleased<ShowButtonMediator>();
}

void ShowButtonMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("show_UI.csb", "bottom_right", GameReaderManager::SCALE_SMALL));
    for (Node* panel : {getRenwuPanel(), getBgPanel()}) {
        if (!panel) continue;
        // Scale 0 is what togglePicker takes for closed, so the first press on a button opens its
        // picker.
        panel->setScaleX(0);
        // Folded flat is not enough: the options are transparent too, so that nothing can hit them.
        for (Node* option : panel->getChildren()) option->setOpacity(0);
    }
    decodeBg();
    decodeRenwu();
}

Node* ShowButtonMediator::getRenwuPanel() const {
    return GameReaderManager::getNodeFromParent(getReaderUINode(), kRenwu.panel);
}

Node* ShowButtonMediator::getBgPanel() const {
    return GameReaderManager::getNodeFromParent(getReaderUINode(), kBg.panel);
}

// --- choices --------------------------------------------------------------------------------------

void ShowButtonMediator::showLooks(const Picker& picker, int chosen) {
    Node* panel = GameReaderManager::getNodeFromParent(getReaderUINode(), picker.panel);
    if (!panel) return;
    for (Node* child : panel->getChildren()) {
        // With option 2 chosen, "renwu_2" shows its tag 2 node and hides its tag 1 node, and
        // "renwu_1" and "renwu_3" do the reverse. A child that is no option counts as not chosen
        // and shows only if its tag is 1.
        const bool isChosen = optionNumber(child, picker.option, picker.count) == chosen;
        child->setVisible(child->getTag() == (isChosen ? kSelectedLook : kNormalLook));
    }
}

void ShowButtonMediator::decodeRenwu() {
    showLooks(kRenwu, getRenwuNum());
    // If the callback node is not a show, the cast gives null and only the looks change.
    if (auto* show = dynamic_cast<ShowMediator*>(getCallBackNode())) show->showFigures(getRenwuNum());
    GameSoundManager::getInstance()->playEffect(kSound);
}

void ShowButtonMediator::decodeBg() {
    showLooks(kBg, getBgNum());
    auto* show = dynamic_cast<ShowMediator*>(getCallBackNode());
    Node* root = show ? show->getReaderUIBgNode() : nullptr;
    for (int n = 1; n <= kBackgroundCount; ++n) {
        // Choices count from 1 and the array from 0, so choice 5 is "chengbao" at index 4.
        if (Node* background = GameReaderManager::getNodeFromParent(root, kBackgrounds[n - 1]))
            background->setVisible(n == getBgNum());
    }
    GameSoundManager::getInstance()->playEffect(kSound);
}

// --- opening and closing --------------------------------------------------------------------------

void ShowButtonMediator::movePicker(const Picker& picker, bool open) {
    Node* panel = GameReaderManager::getNodeFromParent(getReaderUINode(), picker.panel);
    if (panel) {
        panel->stopAllActions();
        // The panel is put at the starting end of the movement first, so the tween runs the full
        // way whatever scale was left behind.
        panel->setScaleX(open ? 0 : 1);
        if (open) {
            panel->runAction(platform::ScaleTo::create(kUnfoldSeconds, 1, 1));
        } else {  // folds once the last option has begun to fade
            // For three figures the wait is 3 × 0.5 = 1.5 s. The last option starts fading at 1.0
            // s and is gone at 1.5 s, just as the fold begins, and the picker is closed at 2.0 s.
            // Five backgrounds take 3.0 s.
            panel->runAction(
                platform::Sequence::create({platform::DelayTime::create(kFadeStepSeconds * picker.count),
                                            platform::ScaleTo::create(kUnfoldSeconds, 0, 1)}));
        }
        for (Node* child : panel->getChildren()) {
            // A fade still under way from the last opening or closing would fight this one.
            child->stopAllActions();
            // Options also start from the opposite end, so each fade covers the full range.
            child->setOpacity(open ? 0 : 255);
            const int n = optionNumber(child, picker.option, picker.count);
            if (n == 0) continue;
            // Opening: option n fades in after n steps; closing: it fades out after n - 1.
            const float delay = kFadeStepSeconds * static_cast<float>(open ? n : n - 1);
            // On opening, option 2 waits 1.0 s and is opaque at 1.5 s. Both looks of an option
            // have the same number and fade together, so a change of choice in between shows the
            // other look at the same opacity.
            child->runAction(
                platform::Sequence::create({platform::DelayTime::create(delay),
                                            platform::FadeTo::create(kFadeSeconds, open ? 255 : 0)}));
        }
    }
    GameSoundManager::getInstance()->playEffect(kSound);
}

// These four take no arguments so that togglePicker can receive them as member pointers.
void ShowButtonMediator::onStartRenWu() { movePicker(kRenwu, true); }
void ShowButtonMediator::onEndRenWu() { movePicker(kRenwu, false); }
void ShowButtonMediator::onStartBg() { movePicker(kBg, true); }
void ShowButtonMediator::onEndBg() { movePicker(kBg, false); }

// --- touches --------------------------------------------------------------------------------------

bool ShowButtonMediator::togglePicker(const Picker& picker, void (ShowButtonMediator::*open)(),
                                      void (ShowButtonMediator::*close)()) {
    Node* panel = GameReaderManager::getNodeFromParent(getReaderUINode(), picker.panel);
    if (!panel) return false;
    // Exact comparison works because movePicker sets and targets exactly 0 and 1; a value in
    // between means the panel is moving.
    if (panel->getScaleX() == 0) {
        (this->*open)();
        return true;
    }
    if (panel->getScaleX() == 1) {
        (this->*close)();
        return true;
    }
    return false;  // folding or unfolding
}

int ShowButtonMediator::optionUnder(const Picker& picker, platform::Touch* touch) const {
    Node* panel = GameReaderManager::getNodeFromParent(getReaderUINode(), picker.panel);
    if (!panel) return 0;
    for (Node* child : panel->getChildren()) {
        // Only the normal look can be picked, so a selected-look node never causes the same choice
        // to be applied again.
        if (child->getTag() != kNormalLook || !GameOther::getIsClickNode(child, touch->getLocation()))
            continue;
        // The first child hit decides, even when its name gives 0.
        return optionNumber(child, picker.option, picker.count);
    }
    return 0;
}

bool ShowButtonMediator::onPicker(const Picker& picker, platform::Touch* touch) const {
    Node* panel = GameReaderManager::getNodeFromParent(getReaderUINode(), picker.panel);
    // A folded panel is ruled out by its scale first, and one that is partly unfolded still
    // counts.
    return panel && panel->getScaleX() != 0 && GameOther::getIsClickNode(panel, touch->getLocation());
}

// The order of the tests matters. Buttons come first and return the toggle's answer directly, so a
// press during a movement yields false without trying the options. Options come before the panel,
// which would otherwise swallow their touches.
bool ShowButtonMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    const platform::Vec2 at = touch->getLocation();
    if (GameOther::getIsClickNode(GameReaderManager::getNodeFromParent(getReaderUINode(), "renwuBtn"), at))
        return togglePicker(kRenwu, &ShowButtonMediator::onStartRenWu, &ShowButtonMediator::onEndRenWu);
    if (GameOther::getIsClickNode(GameReaderManager::getNodeFromParent(getReaderUINode(), "bgBtn"), at))
        return togglePicker(kBg, &ShowButtonMediator::onStartBg, &ShowButtonMediator::onEndBg);
    // Zero means no option was hit, which lets the number itself serve as the condition.
    if (const int figure = optionUnder(kRenwu, touch)) {
        // The choice is stored before decodeRenwu, which takes the number from the getter and not
        // from an argument.
        setRenwuNum(figure);
        decodeRenwu();
        return true;
    }
    if (const int background = optionUnder(kBg, touch)) {
        setBgNum(background);
        decodeBg();
        return true;
    }
    // The chosen option, or the panel between options, of a picker that is out: the touch is the
    // picker's, never a figure's drawn below it.
    return onPicker(kRenwu, touch) || onPicker(kBg, touch);
}

}  // namespace game
