/*
 * Runs the bridesmaid's stage from dressing to verdict. onRun draws the outfit and adds the panels
 * and the show button; pressing it sends the panels away, brings the bride in and starts a
 * dialogue that update advances one line a tick. At the third tick the outfit is scored against
 * the task number in GameData, and the result picks what follows: a pass ends after three lines, a
 * fail after five. A second timer then shows the task flag and clears the task. Both timers stop
 * when the stage is left or is changing.
 */
#include "game/stages/dressup/FriendDressUpMediator.h"

#include "game/app/GameMain.h"
#include "game/core/GameData.h"
#include "game/core/GameNodeActions.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "game/stages/dressup/FriendDressUpButtonMediator.h"
#include "game/stages/dressup/FriendDressUpListMediator.h"
#include "game/stages/dressup/TaskFlagMediator.h"
#include "game/toolkit/CategoryButtonMediator.h"
#include "game/toolkit/FigureFit.h"
#include "game/toolkit/SpeechBubble.h"
#include "game/ui/GameButtonLayer.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Sequence.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {

// Two keys, so that the tick can be stopped while the verdict is still waiting.
const std::string kTickKey = "wishDialogue";
const std::string kVerdictKey = "wishVerdict";

// The bridesmaid's outfit, drawn in this order.
constexpr DRESSTYPE kOutfit[] = {DT_FRIEND_BAG,   DT_FRIEND_COAT,  DT_FRIEND_DRESS,
                                 DT_FRIEND_PANTS, DT_FRIEND_SHOES, DT_FRIEND_SHOUCHI};

// A side of 200, as for the bag, reaches 100 units each way from the release point.
constexpr FigureStageMediator::DropSquare kDropSquares[] = {
    {DT_FRIEND_DRESS, "dress", 300}, {DT_FRIEND_BAG, "bag", 200},     {DT_FRIEND_COAT, "coat", 200},
    {DT_FRIEND_PANTS, "pants", 400}, {DT_FRIEND_SHOES, "shoes", 300}, {DT_FRIEND_SHOUCHI, "shouchi", 700},
};

// What one task asks of each category: the worn number within [first, last] scores; {0, 0} is not
// scored.
struct Wanted {
    int first;
    int last;
};

struct TaskRule {
    int points;  // per category that matches
    Wanted shouchi, bag, dress, coat, pants, shoes;
};

// Row n - 1 belongs to task n. A match in every scored category gives 100, 102 and 100 points.
constexpr TaskRule kTaskRules[] = {
    {25, {1, 4}, {1, 3}, {1, 6}, {0, 0}, {0, 0}, {1, 2}},    // 1 church: 3 of 4
    {17, {7, 10}, {8, 10}, {7, 8}, {5, 8}, {5, 8}, {7, 8}},  // 2 seaside: 4 of 6
    {20, {5, 6}, {4, 7}, {0, 0}, {1, 4}, {1, 4}, {3, 6}},    // 3 shopping: 3 of 5
};

bool matches(const Wanted& wanted, int worn) {
    // The test on first keeps {0, 0} from matching a worn number of 0, which would otherwise score
    // for an empty slot.
    return wanted.first > 0 && worn >= wanted.first && worn <= wanted.last;
}

const char* placeOf(int task) {
    switch (task) {
        case 1:
            return "church";
        case 2:
            return "seaside";
        case 3:
            return "shopping";
        default:
            // Without a place, placeLine gives an empty string and say shows the frame without
            // words.
            return nullptr;
    }
}

}  // namespace

FriendDressUpMediator* FriendDressUpMediator::create() {
    return platform::createAutoreleased<FriendDressUpMediator>();
}

std::span<const FigureStageMediator::DropSquare> FriendDressUpMediator::dropSquares() const {
    return kDropSquares;
}

// --- building -------------------------------------------------------------------------------------

void FriendDressUpMediator::onExit() {
    // Both timers call back into this object, so they are stopped before it leaves the scene.
    stopDialogue();
    FigureStageMediator::onExit();
}

void FriendDressUpMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("friend.csb", "bottom", GameReaderManager::SCALE_BIG));
    for (DRESSTYPE type : kOutfit) addDressUpDress(type);
    if (Node* bubble = getBubble()) bubble->setVisible(false);
    if (getIsShow()) return;
    addWardrobe(FriendDressUpListMediator::create(), FriendDressUpButtonMediator::create());
    addShowButton();
}

void FriendDressUpMediator::addShowButton() {
    showButton_ = platform::MenuItemImage::create(kShowButton, kShowButton, kShowButton,
                                                  [this](platform::Ref* sender) { onShow(sender); });
    if (!showButton_) return;
    const float s = GameOther::getWindowSmallScale();
    const platform::Size window = GameOther::getWindowSize();
    // Measured from the top right corner: in a window 800 wide with s at 0.5, x is 750 and y is 75
    // below the top.
    showButton_->setPosition(window.width - 100 * s, window.height - 150 * s);
    GameNodeActions::pulse(showButton_, s);
    platform::Menu* menu = platform::Menu::create({showButton_});
    menu->setPosition(0, 0);
    addChild(menu);
}

Node* FriendDressUpMediator::getBubble() const {
    return GameReaderManager::getNodeFromParent(getGirl(), "duihua");
}

// --- the show -------------------------------------------------------------------------------------

void FriendDressUpMediator::onShow(platform::Ref*) {
    if (getIsShow()) return;  // pressed once, or a bridesmaid of the wedding show
    GameSoundManager::getInstance()->playEffect("showstart.mp3");
    if (showButton_) {
        showButton_->setVisible(false);
        showButton_->setEnabled(false);
    }
    movePanelsAway();
    addBride();
    // From here a second press returns at once, and a touch on her body drags her.
    setIsShow(true);
    tickCount_ = 0;
    // The first line is said at once instead of one tick later. If the stage is already changing,
    // update leaves tickCount_ at 0 and no timer is started.
    update(0);
    if (tickCount_ > 0) schedule(kTickKey, kTickSeconds, [this](float dt) { update(dt); });
}

void FriendDressUpMediator::movePanelsAway() {
    // Out of the window by their own width, so the outfit cannot change under the dialogue.
    if (CategoryButtonMediator* buttons = getButtonPanel()) {
        buttons->runAction(platform::MoveBy::create(kWalkInSeconds, Vec2(-buttons->getHideDistance(), 0)));
    }
    if (DressListMediator* list = getListPanel()) list->onDressBack();
}

void FriendDressUpMediator::addBride() {
    bride_ = DressUpMediator::create();
    // Set before addChild, because her build step runs on entering and adds a wardrobe unless the
    // flag is set.
    bride_->setIsShow(true);
    addChild(bride_);  // she dresses herself as she enters
    // The two stand at their written places, or as near as keeps both whole in the window: the
    // bridesmaid steps aside while the bride walks in.
    bride_->setPositionX(kBrideX * GameOther::getWindowSmallScale());
    // Measured with both figures built and the bride at her final place; only afterwards is she
    // put at the right edge to walk in.
    const float shift = FigureFit::groupShift({getGirl(), bride_->getGirl()});
    FigureFit::shiftBy(bride_, shift);
    const float stop = bride_->getPositionX();
    bride_->setPositionX(GameOther::getWindowSize().width);
    bride_->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kWalkInSeconds, Vec2(stop, bride_->getPositionY())),
         platform::CallFunc::create([this] { fitBubble(bride_->getBubble()); })}));
    if (Node* own = getReaderUINode(); own && shift != 0) {
        // The shift is applied once to learn the target and then undone, so that the bridesmaid
        // walks there alongside the bride instead of jumping.
        const Vec2 from = own->getPosition();
        FigureFit::shiftBy(own, shift);
        const Vec2 to = own->getPosition();
        own->setPosition(from);
        own->runAction(platform::MoveTo::create(kWalkInSeconds, to));
    }
}

// --- the wish dialogue ----------------------------------------------------------------------------

void FriendDressUpMediator::update(float) {
    if (GameMain::isChangingStage()) {  // the stage is going: no line, no verdict, the task stays
        stopDialogue();
        return;
    }
    ++tickCount_;
    Node* brideBubble = bride_ ? bride_->getBubble() : nullptr;
    Node* ownBubble = getBubble();
    // Both bubbles are blanked first, so that only the frame and words chosen by this tick are
    // seen.
    for (Node* bubble : {brideBubble, ownBubble}) {
        if (!bubble) continue;
        bubble->setVisible(true);
        for (Node* line : bubble->getChildren()) line->setVisible(false);
    }
    const int task = GameData::getInstance()->getTaskNum();
    switch (tickCount_) {
        case 1:
            say(brideBubble, "girl_diuhuak", "g_pretty_1");
            break;
        case 2:
            say(ownBubble, "friend_duihuak", "f_thanks_1");
            break;
        case 3:
            // Stored, so that the flag shown later agrees with the line spoken now.
            verdict_ = decodeTaskSuccess();
            if (*verdict_) {
                say(brideBubble, "girl_diuhuak", "g_go_1");
                // Stops the tick as well, so a pass does not go on to ticks 4 and 5.
                scheduleVerdict();
            } else {
                say(ownBubble, "friend_duihuak", "f_but_2");
            }
            break;
        case 4:
            say(ownBubble, "friend_duihuak", placeLine("f_", task));
            break;
        case 5:
            say(brideBubble, "girl_diuhuak", placeLine("g_", task));
            scheduleVerdict();
            break;
        default:
            break;
    }
}

void FriendDressUpMediator::say(Node* bubble, const char* frame, const std::string& line) {
    if (!bubble) return;
    if (Node* node = bubble->getChildByName(frame)) node->setVisible(true);
    if (Node* node = line.empty() ? nullptr : bubble->getChildByName(line)) node->setVisible(true);
    // The bride's waits until she has walked in.
    const bool walking = bride_ && bubble == bride_->getBubble() && bride_->getNumberOfRunningActions() > 0;
    // While she walks, her bubble moves with her; the callback at the end of the walk fits it
    // instead.
    if (!walking) fitBubble(bubble);
}

void FriendDressUpMediator::fitBubble(Node* bubble) {
    if (!bubble || !bubble->isVisible()) return;
    for (Node* frame : bubble->getChildren()) {
        if (!frame->isVisible()) continue;  // the frame comes first, the words over it
        SpeechBubble::keepClear(bubble, frame, GameButtonLayer::getInstance()->getCornerButtonBoxes());
        return;
    }
}

std::string FriendDressUpMediator::placeLine(const char* prefix, int task) {
    const char* place = placeOf(task);
    // Prefix "f_" and task 2 give "f_seaside_2", the name of a child of the bubble.
    return place ? std::string(prefix) + place + "_2" : std::string();
}

void FriendDressUpMediator::scheduleVerdict() {
    unschedule(kTickKey);  // the last line stays up until the verdict
    scheduleOnce(kVerdictKey, kVerdictDelaySeconds, [this](float) { addTaskFlag(); });
}

void FriendDressUpMediator::stopDialogue() {
    unschedule(kTickKey);
    unschedule(kVerdictKey);
}

bool FriendDressUpMediator::isDialogueRunning() const {
    // The second test covers the wait after the last line, when the tick has already stopped.
    return isScheduled(kTickKey) || isScheduled(kVerdictKey);
}

// --- the judgement --------------------------------------------------------------------------------

int FriendDressUpMediator::decodeTaskScore(int task) {
    // The table has three rows, so another number, such as the 0 left after a verdict, scores 0
    // and does not index it.
    if (task < 1 || task > 3) return 0;
    const TaskRule& rule = kTaskRules[task - 1];
    const GameData* data = GameData::getInstance();
    const std::pair<const Wanted&, int> worn[] = {
        {rule.shouchi, data->getFriendShouchiNum()}, {rule.bag, data->getFriendBagNum()},
        {rule.dress, data->getFriendDressNum()},     {rule.coat, data->getFriendCoatNum()},
        {rule.pants, data->getFriendPantsNum()},     {rule.shoes, data->getFriendShoesNum()},
    };
    int score = 0;
    for (const auto& [wanted, num] : worn) {
        // Task 3 with shouchi 5, bag 4, coat 2, pants 8 and no shoes matches three times, which
        // gives 60.
        if (matches(wanted, num)) score += rule.points;
    }
    return score;
}

bool FriendDressUpMediator::decodeTaskSuccess() const {
    return decodeTaskScore(GameData::getInstance()->getTaskNum()) >= kPassScore;
}

void FriendDressUpMediator::addTaskFlag() {
    stopDialogue();
    // One flag per stage object. When the stage is changing, the task number is left as it was.
    if (verdictShown_ || GameMain::isChangingStage()) return;
    verdictShown_ = true;
    TaskFlagMediator* flag = TaskFlagMediator::create();
    // The result of the third tick counts; the fresh score is used only if none was stored.
    flag->setIsSuccess(verdict_.value_or(decodeTaskSuccess()));
    GameUiLayer::getInstance()->addSUI(flag);
    // Cleared last, because the scoring above reads this number.
    GameData::getInstance()->setTaskNum(0);
}

}  // namespace game
