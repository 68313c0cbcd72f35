/*
 * With a task set, a repeating tick and the player's taps feed one chat, and both end in addList.
 * The count shownCount_ is what the chat is rebuilt from: addList raises it by one, up to eight,
 * makes the entries for places 1 to that count and puts a fresh list into "quyu". Scene nodes
 * double as state, "bg" telling whether the chat is open and the light whether the blinking has
 * begun, so onRun must hide them before the first tick reads them.
 */
#include "game/screens/PhoneMediator.h"

#include <string>

#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/screens/PhoneListIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {
constexpr const char* kUpdateKey = "PhoneMediator.update";
// Sums of 0.1 s ticks fall a hair short of 2 s in floats.
constexpr float kTimerTolerance = 1e-4f;
// One round is 0.7 s of rest and three steps of 0.1 s, so five rounds take 5 s.
constexpr int kJumps = 5;
constexpr float kJumpPauseSeconds = 0.7f;
constexpr float kJumpStepSeconds = 0.1f;
constexpr float kBlinkSeconds = 0.2f;
constexpr const char* kHidden[] = {"bg",
                                   "quyu",
                                   "light_phone_jiejing",
                                   "xinhao1_phone_jiejing",
                                   "xinhao2_phone_jiejing",
                                   "xinhao3_phone_jiejing",
                                   "noduihua"};
// In filling order: decodeFlag derives a bar's delay from its index here.
constexpr const char* kBars[] = {"xinhao1_phone_jiejing", "xinhao2_phone_jiejing", "xinhao3_phone_jiejing"};
// Avatar and message of places 1 to 7; an empty message is the task's place: "<sender>_<place>_duihua.png".
struct ChatLine {
    const char* avatar;
    const char* message;
    // Must be set wherever the message is null, since messageOf builds a string from it.
    const char* sender;
};
constexpr ChatLine kChat[] = {
    {"f1_touxiang.png", "f1_duihua.png", nullptr}, {"g1_touxiang.png", "g1_duihua.png", nullptr},
    {"f2_touxiang.png", "f2_duihua.png", nullptr}, {"f3_touxiang.png", nullptr, "f3"},
    {"g2_touxiang.png", "g2_duihua.png", nullptr}, {"f4_touxiang.png", nullptr, "f4"},
    {"g3_touxiang.png", "g3_duihua.png", nullptr}};
constexpr const char* kGoPicture = "g3_go.png";
constexpr const char* kTaskPlaces[] = {"church", "seaside", "shopping"};

// A fixed message is used as it stands; otherwise the name is joined from sender and task. Sender
// "f3" with task 2 takes index 1 and gives "f3_seaside_duihua.png". A task outside 1 to 3 falls
// back to "church", which keeps the index inside the array.
std::string messageOf(const ChatLine& line, int task) {
    if (line.message) return line.message;
    const int place = (task >= 1 && task <= 3) ? task - 1 : 0;
    return std::string(line.sender) + "_" + kTaskPlaces[place] + "_duihua.png";
}

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

PhoneMediator* PhoneMediator::create() { return platform::createAutoreleased<PhoneMediator>(); }

void PhoneMediator::onEnter() {
    build();  // before the phone's update timer, as the panel's own timers come first
    schedule(kUpdateKey, kUpdateSeconds, [this](float dt) { onUpdate(dt); });
    GameMediator::onEnter();
}

void PhoneMediator::onExit() {
    unschedule(kUpdateKey);
    GameMediator::onExit();
}

bool PhoneMediator::hasTask() { return GameData::getInstance()->getTaskNum() != 0; }

Node* PhoneMediator::phoneNode(const char* name) const {
    return GameReaderManager::getNodeFromParent(getReaderUINode(), name);
}

void PhoneMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("phone.csb", "bottom_right", GameReaderManager::SCALE_SMALL));
    for (const char* name : kHidden) setShown(phoneNode(name), false);
    GameData* data = GameData::getInstance();
    // The flag is kept in GameData, so a phone built again later finds it set and stays still.
    if (!data->getIsPhoneJump()) {
        jump(phoneNode("phone_jiejing"));
        data->setIsPhoneJump(true);
    }
    if (hasTask()) GameSoundManager::getInstance()->playEffect("phone.mp3");
}

void PhoneMediator::jump(Node* phone) {
    if (!phone) return;
    using platform::ScaleTo;
    phone->runAction(platform::Repeat::create(
        platform::Sequence::create(
            {platform::DelayTime::create(kJumpPauseSeconds), ScaleTo::create(kJumpStepSeconds, 0.9f),
             ScaleTo::create(kJumpStepSeconds, 1.1f), ScaleTo::create(kJumpStepSeconds, 1.0f)}),
        kJumps));
}

void PhoneMediator::onUpdate(float dt) {
    if (!hasTask()) return;
    decodeFlag();
    Node* panel = phoneNode("bg");
    // The chat timer stands still while the panel is closed.
    if (!panel || !panel->isVisible()) return;
    chatTimer_ += dt;
    if (chatTimer_ + kTimerTolerance < kMessageSeconds) return;
    // Starting again from zero drops any excess, so one long frame brings one message, not
    // several.
    chatTimer_ = 0;
    addList();
}

void PhoneMediator::decodeFlag() {
    Node* light = phoneNode("light_phone_jiejing");
    // The fades below change opacity, not visibility, so a visible light means the actions already
    // run; later ticks return here instead of stacking a second set.
    if (!light || light->isVisible()) return;
    using platform::DelayTime;
    using platform::Hide;
    using platform::RepeatForever;
    using platform::Sequence;
    using platform::Show;
    light->setVisible(true);
    light->runAction(RepeatForever::create(Sequence::create(
        {platform::FadeTo::create(kBlinkSeconds, 0), platform::FadeTo::create(kBlinkSeconds, 255)})));
    // The bars fill one by one, 0.2 s apart, and all go out after 0.6 s.
    for (int i = 0; i < 3; ++i) {
        Node* bar = phoneNode(kBars[i]);
        if (!bar) continue;
        // Each bar's round lasts 0.6 s whatever its delay, which keeps the three in step: the
        // third waits 0.4 s and then shows for 0.2 s.
        const float before = 0.2f * static_cast<float>(i);
        std::vector<platform::IntervalAction*> steps;
        if (before > 0) steps.push_back(DelayTime::create(before));
        steps.push_back(Show::create());
        steps.push_back(DelayTime::create(0.6f - before));
        steps.push_back(Hide::create());
        bar->runAction(RepeatForever::create(Sequence::create(steps)));
    }
}

void PhoneMediator::buildEntries() {
    entries_.clear();
    const int task = GameData::getInstance()->getTaskNum();
    for (int place = 1; place <= shownCount_; ++place) {
        PhoneListIconMediator* entry = PhoneListIconMediator::create();
        entry->setCallBackNode(getCallBackNode());
        entry->setNum(place);
        if (place == PhoneListIconMediator::kGoPlace) {
            entry->addFileName(kGoPicture, "", "", "", "");
            entry->setIsAction(true);
        } else {
            // The seven messages sit at index place - 1, and place 8 has no line here, being the
            // button handled above. A count past kMaxEntries would read beyond the table.
            const ChatLine& line = kChat[place - 1];
            entry->addFadeFileNmae(line.avatar, messageOf(line, task));
        }
        entries_.emplace_back(entry);
    }
}

void PhoneMediator::addList() {
    // With eight entries shown the count steps to 9, is set back to 8, and the finished list is
    // left as it is.
    if (++shownCount_ > kMaxEntries) {
        shownCount_ = kMaxEntries;  // the chat is complete
        return;
    }
    Node* area = phoneNode("quyu");
    if (!area) return;
    // Read before the area is emptied: the old list is its child and may be gone afterwards, which
    // is also why list_ is cleared. With no earlier list the offset counts as zero.
    savedOffset_ = list_ ? list_->getListMinContentOffset() : Vec2();
    area->removeAllChildren();
    list_ = nullptr;

    buildEntries();
    ListMediator* list = ListMediator::create();
    list->setCallBackNode(getCallBackNode());
    ListMediator::IconList icons;
    for (const auto& entry : entries_) icons.emplace_back(entry.get());
    list->setListView(icons, true, area->getContentSize());
    area->addChild(list);
    list_ = list;

    const Vec2 newMin = list->getListMinContentOffset();
    // A minimum below zero means there is something to slide. The vertical distance is the change
    // since the previous list: from -100 to -220 it is -120.
    if (newMin.y < 0) list->runSlideEnd(Vec2(savedOffset_.x, newMin.y - savedOffset_.y));
}

void PhoneMediator::toggleChat() {
    for (const char* name : {"bg", "quyu", "noduihua"}) {
        if (Node* node = phoneNode(name)) node->setVisible(!node->isVisible());
    }
}

bool PhoneMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    const Vec2 at = touch->getLocation();
    // Tested before the panel, so a tap on the phone also closes an open chat.
    if (GameOther::getIsClickNode(phoneNode("phone_jiejing"), at)) {
        toggleChat();
        if (!hasTask()) return true;
        setShown(phoneNode("noduihua"), false);
        // Counting from zero makes the next call show the first message alone.
        shownCount_ = 0;
        addList();
        return true;
    }
    Node* panel = phoneNode("bg");
    if (!panel || !panel->isVisible()) return false;
    if (!hasTask()) return true;
    if (GameOther::getIsClickNode(panel, at)) return false;  // the list scrolls and its entries are tapped
    // The next timed message is then a full 2 s away from this tap.
    chatTimer_ = 0;
    addList();
    return true;
}

}  // namespace game
