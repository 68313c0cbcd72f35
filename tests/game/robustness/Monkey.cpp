/*
 * Plays random gestures on a running game until something breaks. Each step draws one gesture by
 * weight, performs it through press, slide, lift and wait, then records the screens on show and
 * checks the invariants. Nearly all frames run through wait, which looks for a hung curtain and
 * for leftovers after each one, so a failure can arise in the middle of a gesture. The first
 * failure is kept with the latest gestures as text; after it the frame loops end early and step
 * does nothing more. Fingers still down at the end of a run are lifted by settle.
 */
#include "game/robustness/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "game/core/GameCoreLayer.h"
#include "game/core/GameUiLayer.h"
#include "game/robustness/GameInvariants.h"
#include "game/toolkit/ButtonMediator.h"
#include "game/ui/GameButtonLayer.h"
#include "host/headless/SceneDump.h"
#include "platform/app/Director.h"
#include "platform/scene/Scene.h"
#include "support/GameHarness.h"

namespace gametest {

namespace {

using platform::Node;
using platform::Vec2;

// Seconds become frame counts at this rate: 0.5 s is 30 frames.
constexpr int kFramesPerSecond = 60;
// The curtain takes 1.0 s; one that is still up after three has hung.
constexpr int kCurtainFrameLimit = 3 * kFramesPerSecond;
// How many gestures a failure message can quote.
constexpr std::size_t kRecentGestures = 12;
constexpr int kFingers = 2;  // fingers 0 and 1 make the gestures; higher ids go astray

// What the player can press: buttons of the bar and the dialogs, the shop fronts, the
// phone and its chat, the title's third balloon, the closed-shop notice's button, the
// photo panel's buttons.
constexpr std::array kTargetNames = {"mogu_jiejing", "setup", "close",         "home",         "sound_on",
                                     "sound_off",    "reset", "camera",        "exit",         "next",
                                     "yes",          "no",    "phone_jiejing", "qiqiu3_start", "goBtn"};
// The hairstyle magazine's arrows and models (the tool panels' tools are found by useTool).
constexpr std::array kMagazineNames = {"zuoButton_mask", "youButton_mask", "rentai13579_mask",
                                       "rentai246810_mask"};
// The makeup panel's list buttons (the lists open by a tap).
constexpr std::array kMakeUpButtonNames = {"lipstick", "blushBtn", "eye_shadowBtn", "browbrushBtn"};
constexpr std::array kTargetClasses = {"PhoneListIconMediator", "DressIconMediator"};
// The dress-up stages' category buttons and wardrobe close arrows, the furniture notice's button,
// and the bride's accessories, which come off when dragged away (on the makeup stage's head these
// slots are only touched).
constexpr std::array kDressUpNames = {"dressbutton", "back",     "OK_tishik", "earring",
                                      "necklace",    "headwear", "shoes",     "shoutao"};
// The show's picker buttons and their options.
constexpr std::array kShowNames = {"renwuBtn", "bgBtn", "renwu_1", "renwu_2", "renwu_3",
                                   "bg_1",     "bg_2",  "bg_3",    "bg_4",    "bg_5"};
// The photo panel's buttons, the groom stage's two view buttons and the bridesmaid's show button.
constexpr std::array kTargetPictures = {"print_close.png", "print_email.png", "print_photos.png",
                                        "anniu_jiaju.png", "anniu_man.png",   "show_friend.png"};
// The gift box, closed and open.
constexpr std::array kGiftBoxNames = {"guanbi", "dakai"};

template <typename List>
bool listed(const List& list, const std::string& value) {
    // The lists hold C strings, but value is a std::string, so the text is compared and not the
    // pointers.
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string pointText(Vec2 at) {
    std::ostringstream text;
    text << "(" << std::lround(at.x) << ", " << std::lround(at.y) << ")";
    return text.str();
}

}  // namespace

Monkey::Monkey(testsupport::GameHarness& game, uint64_t seed) : game_(game), random_(seed), leftovers_(game) {
    // Read once; random points and the on-screen tests use this size for the whole run.
    const platform::Size window = platform::Director::getInstance().getWinSize();
    width_ = window.width;
    height_ = window.height;
}

bool Monkey::step() {
    // A failure is final: later calls return false without touching the game.
    if (!failure_.empty()) return false;
    ++step_;
    using Gesture = void (Monkey::*)();
    struct Weighted {
        int weight;
        Gesture gesture;
    };
    // Mostly presses on what is there to press, so that the monkey gets around.
    static constexpr std::array<Weighted, 12> kGestures = {{{36, &Monkey::tapTarget},
                                                            {12, &Monkey::tapSomewhere},
                                                            {14, &Monkey::drag},
                                                            {7, &Monkey::hold},
                                                            {8, &Monkey::useTool},
                                                            {7, &Monkey::twoFingers},
                                                            {5, &Monkey::cancelMidway},
                                                            {4, &Monkey::backKey},
                                                            {4, &Monkey::visitBackground},
                                                            {4, &Monkey::reportReward},
                                                            {7, &Monkey::waitAwhile},
                                                            {3, &Monkey::strayEvents}}};
    // Summed here, so a weight can change without adjusting another number. The weights come to
    // 111, which gives tapTarget about 32 draws in 100.
    int total = 0;
    for (const Weighted& entry : kGestures) total += entry.weight;
    int pick = below(total);
    // Each entry owns a stretch of the range as long as its weight. A pick of 50 passes tapTarget
    // (50 - 36 = 14) and tapSomewhere (14 - 12 = 2), and 2 is below 14, so drag runs.
    for (const Weighted& entry : kGestures) {
        if (pick < entry.weight) {
            (this->*entry.gesture)();
            break;
        }
        pick -= entry.weight;
    }
    // A gesture may already have failed inside wait. Otherwise the screens are recorded before the
    // check, so a screen that breaks a rule is among those seen.
    if (failure_.empty()) {
        recordScreens();
        std::string broken = GameInvariants::check(game_);
        if (!broken.empty()) fail(broken);
    }
    return failure_.empty();
}

bool Monkey::settle() {
    // Walks a copy, because lift erases from fingersDown_ and would invalidate the iterator of the
    // set being walked. Fingers left down by strayEvents are lifted here too.
    for (int finger : std::set<int>(fingersDown_)) lift(finger, randomPoint(), false);
    wait(2.0);
    if (failure_.empty()) {
        std::string broken = GameInvariants::check(game_);
        if (!broken.empty()) fail("after settling: " + broken);
    }
    return failure_.empty();
}

// --- gestures ------------------------------------------------------------------------------------

void Monkey::tapSomewhere() {
    const Vec2 at = randomPoint();
    note("tap " + pointText(at));
    press(0, at);
    // One frame passes between press and lift, so the game runs with the finger down.
    wait(1.0 / kFramesPerSecond);
    lift(0, at, false);
    wait(randomSeconds(0, 0.5));
}

void Monkey::tapTarget() {
    std::vector<Target> targets = findTargets();
    // With nothing known to press, the step still does something: it taps a random point, and
    // tapSomewhere writes the note.
    if (targets.empty()) return tapSomewhere();
    const Target& target = targets[static_cast<std::size_t>(below(static_cast<int>(targets.size())))];
    note("tap " + target.what + " at " + pointText(target.point));
    press(0, target.point);
    wait(1.0 / kFramesPerSecond);
    lift(0, target.point, false);
    wait(randomSeconds(0, 1.5));
}

void Monkey::drag() {
    const Vec2 from = startPoint(), to = randomPoint();
    const double seconds = randomSeconds(0.02, 1.5);
    note("drag " + pointText(from) + " to " + pointText(to) + " in " + std::to_string(seconds) + " s");
    press(0, from);
    slide(0, from, to, seconds);
    lift(0, to, false);
    wait(randomSeconds(0, 0.5));
}

void Monkey::hold() {
    const Vec2 at = startPoint();
    const double seconds = randomSeconds(0.4, 3.0);
    note("hold " + pointText(at) + " for " + std::to_string(seconds) + " s");
    press(0, at);
    // A held finger trembles a little.
    const Vec2 near(at.x + static_cast<float>(below(7) - 3), at.y + static_cast<float>(below(7) - 3));
    // below(7) - 3 runs from -3 to 3, so the finger drifts by at most three units on each axis
    // over the whole hold.
    slide(0, at, near, seconds);
    lift(0, near, false);
}

void Monkey::useTool() {
    std::vector<Target> tools = findTools();
    // Without a tool on show the gesture becomes a plain hold, which writes its own note.
    if (tools.empty()) return hold();
    const Target& tool = tools[static_cast<std::size_t>(below(static_cast<int>(tools.size())))];
    const Vec2 to = randomPoint();
    const double seconds = randomSeconds(0.1, 1.5);
    note("use tool " + tool.what + " at " + pointText(tool.point) + " to " + pointText(to));
    press(0, tool.point);
    wait(0.6);  // held still: picked up
    slide(0, tool.point, to, seconds);
    // One time in eight the tool's drag ends in a cancel instead of a release.
    lift(0, to, below(8) == 0);
    wait(randomSeconds(0.3, 1.0));  // the icon flies back
}

void Monkey::twoFingers() {
    const Vec2 first = startPoint(), second = startPoint();
    const Vec2 firstEnd = randomPoint(), secondEnd = randomPoint();
    note("two fingers " + pointText(first) + " and " + pointText(second));
    press(0, first);
    wait(randomSeconds(0, 0.6));
    press(1, second);
    const double seconds = randomSeconds(0.05, 1.0);
    const int frames = std::max(1, static_cast<int>(seconds * kFramesPerSecond));
    // Not done with slide, which waits a frame after moving its one finger: here both fingers must
    // move before the same frame runs.
    for (int frame = 1; frame <= frames && failure_.empty(); ++frame) {
        const float t = static_cast<float>(frame) / static_cast<float>(frames);
        game_.fingerMove(0, first.x + (firstEnd.x - first.x) * t, first.y + (firstEnd.y - first.y) * t);
        game_.fingerMove(1, second.x + (secondEnd.x - second.x) * t, second.y + (secondEnd.y - second.y) * t);
        wait(1.0 / kFramesPerSecond);
    }
    // Either finger may leave first, and either may be cancelled.
    const bool firstLeavesFirst = below(2) == 0;
    lift(firstLeavesFirst ? 0 : 1, firstLeavesFirst ? firstEnd : secondEnd, below(4) == 0);
    wait(randomSeconds(0, 0.3));
    lift(firstLeavesFirst ? 1 : 0, firstLeavesFirst ? secondEnd : firstEnd, below(4) == 0);
}

void Monkey::cancelMidway() {
    const Vec2 from = startPoint(), to = randomPoint();
    note("cancelled drag " + pointText(from) + " to " + pointText(to));
    press(0, from);
    slide(0, from, to, randomSeconds(0, 0.8));
    lift(0, to, true);
}

void Monkey::strayEvents() {
    // Ends and moves of fingers that are not down, and a press whose end never comes (the next
    // press of that finger starts over).
    const Vec2 at = randomPoint();
    // Gives 2, 3 or 4, never a finger that the other gestures use.
    const int stray = kFingers + below(3);
    note("stray events of finger " + std::to_string(stray) + " at " + pointText(at));
    // Sent straight to the game and not through lift, so fingersDown_ is left alone.
    game_.fingerMove(stray, at.x, at.y);
    game_.fingerUp(stray, at.x, at.y);
    game_.fingerCancel(stray, at.x, at.y);
    // Goes through press, so the id stays in fingersDown_ until settle lifts it. Pressing the same
    // id again later adds no second entry to the set.
    press(stray, at);
    wait(randomSeconds(0, 0.3));
}

void Monkey::backKey() {
    note("back key");
    game_.pressBack();
    wait(randomSeconds(0, 0.5));
}

void Monkey::visitBackground() {
    note("background and back");
    game_.background();
    // The Java side may still report while the game is away.
    if (below(3) == 0) game_.reward(below(2) == 0, below(4));
    // Runs 0 to 29 frames directly and not through wait, so time away does not count towards the
    // curtain's limit and the leftovers are not observed.
    game_.frames(below(30));  // frames stand still while away
    game_.foreground();
    wait(randomSeconds(0, 0.5));
}

void Monkey::reportReward() {
    const bool done = below(2) == 0;
    // From -1 to 4.
    const int count = below(6) - 1;  // even a count below zero
    note(std::string("reward ") + (done ? "true " : "false ") + std::to_string(count));
    game_.reward(done, count);
    wait(randomSeconds(0, 0.3));
}

void Monkey::waitAwhile() {
    // The curtain's second, a few seconds of ambient life, or the bridesmaid's task timer.
    static constexpr std::array<double, 10> kWaits = {1.0, 1.0, 1.0, 0.2, 0.2, 2.5, 2.5, 6.0, 6.0, 240.0};
    // Repeats in the list set the odds: 1.0 s comes up three times in ten, 240 s once in ten. That
    // longest wait is 14400 frames, unless a failure cuts it short.
    const double seconds = kWaits[static_cast<std::size_t>(below(static_cast<int>(kWaits.size())))];
    note("wait " + std::to_string(seconds) + " s");
    wait(seconds);
}

// --- hands ---------------------------------------------------------------------------------------

void Monkey::wait(double seconds) {
    // At least one frame runs even for zero seconds, so each random pause that may be 0 still
    // moves the game on. 0.3 s gives 18 frames.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    for (int frame = 0; frame < frames && failure_.empty(); ++frame) {
        game_.frames(1);
        // Counts consecutive frames with a curtain and starts over once it is gone. The count is a
        // member, so a curtain that stays up across several gestures is still caught, on its 181st
        // frame.
        curtainFrames_ = GameInvariants::curtainUp() ? curtainFrames_ + 1 : 0;
        if (curtainFrames_ > kCurtainFrameLimit) fail("the loading curtain has been up for over 3 s");
        // Observed after each single frame, not once per wait, so something that shows only
        // briefly is not stepped over. If the curtain has just failed, fail ignores this second
        // report.
        const std::string leftBehind = leftovers_.observe();
        if (!leftBehind.empty()) fail(leftBehind);
    }
}

void Monkey::press(int finger, Vec2 at) {
    // Remembered so that settle can end touches that a gesture left open.
    fingersDown_.insert(finger);
    game_.fingerDown(finger, at.x, at.y);
}

void Monkey::slide(int finger, Vec2 from, Vec2 to, double seconds) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    for (int frame = 1; frame <= frames && failure_.empty(); ++frame) {
        // Starts at 1 / frames, since press has already put the finger at from, and ends at 1, so
        // the last move lands on to. A slide of 0.05 s has three moves, at 1/3, 2/3 and the end.
        const float t = static_cast<float>(frame) / static_cast<float>(frames);
        game_.fingerMove(finger, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        wait(1.0 / kFramesPerSecond);
    }
}

void Monkey::lift(int finger, Vec2 at, bool cancel) {
    // A cancelled finger is off the glass as well, so both ways of ending clear the record.
    fingersDown_.erase(finger);
    if (cancel) {
        game_.fingerCancel(finger, at.x, at.y);
    } else {
        game_.fingerUp(finger, at.x, at.y);
    }
}

// --- where to touch ------------------------------------------------------------------------------

std::vector<Monkey::Target> Monkey::findTargets() const {
    std::vector<Target> targets;
    // Without a running scene the list stays empty, and callers fall back to random points.
    if (platform::Scene* scene = game_.scene()) collectTargets(scene, targets);
    return targets;
}

std::vector<Monkey::Target> Monkey::findTools() const {
    std::vector<Target> tools;
    // Goes down fixed levels: stage, panel, page strip, page, item. Children of the stage that are
    // not a ButtonMediator, and panels without a strip, are passed over.
    for (Node* stage : game::GameCoreLayer::getInstance()->getChildren()) {
        for (Node* child : stage->getChildren()) {
            auto* panel = dynamic_cast<game::ButtonMediator*>(child);
            Node* strip = panel ? panel->getPageStrip() : nullptr;
            if (!strip) continue;
            for (Node* page : strip->getChildren()) {
                for (Node* item : page->getChildren()) {
                    const std::string& name = item->getName();
                    // Items with these two names are not offered as tools, nor are items that are
                    // not shown.
                    if (name == "yingzi" || name == "noclick" || !game_.isShown(*item)) continue;
                    const Vec2 at = game_.screenCentre(*item);
                    // The centre must be inside the window: 0 counts as inside, the full width or
                    // height does not. An item on a page scrolled out of the window is dropped
                    // here.
                    if (at.x >= 0 && at.y >= 0 && at.x < width_ && at.y < height_)
                        tools.push_back({at, name});
                }
            }
        }
    }
    return tools;
}

void Monkey::collectTargets(Node* node, std::vector<Target>& targets) const {
    for (Node* child : node->getChildren()) {
        const std::string kind = host::SceneDump::className(*child);
        // One match by name, class or picture is enough, and a node that matches several lists is
        // still added once.
        const bool wanted =
            listed(kTargetNames, child->getName()) || listed(kMagazineNames, child->getName()) ||
            listed(kMakeUpButtonNames, child->getName()) || listed(kDressUpNames, child->getName()) ||
            listed(kShowNames, child->getName()) || listed(kGiftBoxNames, child->getName()) ||
            listed(kTargetClasses, kind) || listed(kTargetPictures, child->getPictureName());
        if (wanted && game_.isShown(*child)) {
            const Vec2 at = game_.screenCentre(*child);
            if (at.x >= 0 && at.y >= 0 && at.x < width_ && at.y < height_) {
                // A node found by its class or picture may have no name; its class then stands in
                // the note.
                targets.push_back({at, child->getName().empty() ? kind : child->getName()});
            }
        }
        // Runs for each child, wanted or not, so a button inside an unlisted container is still
        // found.
        collectTargets(child, targets);
    }
}

Vec2 Monkey::randomPoint() {
    // Now and then right on the window's edge or just past it.
    if (below(10) == 0) {
        // -1 lies just left of the window and width_ just right of it, since the last column
        // inside is width_ - 1. Only x leaves the window; y stays within the height.
        const float x = below(2) == 0 ? -1.0f : width_;
        return {x, static_cast<float>(below(static_cast<int>(height_)))};
    }
    return {static_cast<float>(below(static_cast<int>(width_))),
            static_cast<float>(below(static_cast<int>(height_)))};
}

Vec2 Monkey::startPoint() {
    // Half the time it aims at a known target, so that drags and holds often begin on something
    // that reacts. If there is none, the point is random after all.
    if (below(2) == 0) {
        std::vector<Target> targets = findTargets();
        if (!targets.empty())
            return targets[static_cast<std::size_t>(below(static_cast<int>(targets.size())))].point;
    }
    return randomPoint();
}

double Monkey::randomSeconds(double low, double high) {
    // Draws 0 to 1000, so both ends can occur. Between 0.3 and 1.0, a draw of 500 gives 0.65 s.
    return low + (high - low) * static_cast<double>(below(1001)) / 1000.0;
}

// --- records -------------------------------------------------------------------------------------

void Monkey::note(const std::string& gesture) {
    // Gestures call this before they touch the game, so one that fails midway is already the last
    // line of the report.
    std::ostringstream line;
    line << "step " << step_ << " at " << game_.time() << " s: " << gesture;
    recent_.push_back(line.str());
    if (recent_.size() > kRecentGestures) recent_.pop_front();
}

void Monkey::recordScreens() {
    // The bar's button type is recorded only while no curtain is up; the stage and the overlays
    // below are recorded either way.
    if (!GameInvariants::curtainUp()) {
        screensSeen_.insert("stage " + std::to_string(game::GameButtonLayer::getInstance()->getButtonType()));
    }
    if (Node* stage = game::GameCoreLayer::getInstance()->getUINode()) {
        screensSeen_.insert(host::SceneDump::className(*stage));
    }
    for (Node* overlay : game::GameUiLayer::getInstance()->getChildren()) {
        screensSeen_.insert(host::SceneDump::className(*overlay));
    }
}

void Monkey::fail(const std::string& what) {
    // The first failure wins: later ones may only follow from it, and the gestures quoted must be
    // those that led up to it.
    if (!failure_.empty()) return;
    std::ostringstream text;
    text << what << " (step " << step_ << ", " << game_.time() << " s); the last gestures:";
    for (const std::string& gesture : recent_) text << "\n  " << gesture;
    failure_ = text.str();
}

}  // namespace gametest
