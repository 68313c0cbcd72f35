/*
 * Answers each expectation with an empty string when it holds and a short "found ..." text when it
 * does not. Stage, sound and Java expectations are settled without a node; the others first
 * resolve a path to a node and then go to the check for their kind. Visibility, aiming and pixel
 * comparison share one box computation in world coordinates, where y grows upward, and flip y to
 * reach window pixels. Two things persist between calls: the kept shots, which must be stored
 * before a change can be measured against them, and the counters that decide which events are
 * still recent.
 */
#include "host/headless/ExpectationChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "game/core/GameCoreLayer.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/NodePath.h"
#include "host/headless/SceneDump.h"
#include "platform/app/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace host {

namespace {

using Kind = Expectation::Kind;

platform::Scene* runningScene() { return platform::Director::getInstance().getRunningScene(); }

platform::Size windowSize() { return platform::Director::getInstance().getWinSize(); }

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

// One fixed decimal, where number() keeps three significant digits: 0.1234 prints as 0.1 here and
// 0.123 there.
std::string pixels(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Falls back to the class name so that a message about an unnamed node still says which kind it
// is.
std::string nameOf(const platform::Node& node) {
    return node.getName().empty() ? SceneDump::className(node) : node.getName();
}

// What the node draws: its own content box and those of its visible descendants (a slot may be an
// empty node holding its item), in world coordinates. Empty when nothing has an area.
platform::Rect drawnBox(const platform::Node& node) {
    platform::Rect box = NodePath::worldBox(node);
    // Tracks whether the box holds a real area yet. An empty own box stays out of the union,
    // because its position could stretch the result: an empty node at 0 0 with a 20 x 20 child at
    // 100 100 gives just the child's box.
    bool any = box.size.width > 0 && box.size.height > 0;
    for (const platform::Node* child : node.getChildren()) {
        // Drops the child's whole subtree. The starting node's own visibility is not tested here;
        // whyNotShown() does that.
        if (!child->isVisible()) continue;
        platform::Rect inner = drawnBox(*child);
        if (inner.size.width <= 0 || inner.size.height <= 0) continue;
        box = any ? box.unionWith(inner) : inner;
        any = true;
    }
    return any ? box : platform::Rect();
}

// The pictures the node and its visible descendants show.
void collectPictures(const platform::Node& node, std::vector<std::string>& pictures) {
    std::string picture = node.getPictureName();
    if (!picture.empty()) pictures.push_back(picture);
    for (const platform::Node* child : node.getChildren())
        if (child->isVisible()) collectPictures(*child, pictures);
}

// "a.png, b.png" (each once, in order), or `none` when there are none.
std::string listed(const std::vector<std::string>& words, const char* none) {
    if (words.empty()) return none;
    std::string text;
    std::vector<std::string> seen;
    // The linear search keeps the order of first appearance: a, b, a becomes "a, b".
    for (const std::string& word : words) {
        if (std::find(seen.begin(), seen.end(), word) != seen.end()) continue;
        seen.push_back(word);
        text += (text.empty() ? "" : ", ") + word;
    }
    return text;
}

// The window pixels the rectangle covers, clipped to the window: x0, y0 (top-left), x1, y1.
struct PixelBox {
    // x1 and y1 are exclusive, so equal edges mean an empty box.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    long long area() const { return static_cast<long long>(x1 - x0) * (y1 - y0); }
};

// World y grows upward and image rows run downward, so the top row comes from the largest y. Edges
// round outward to include partly covered pixels: with height 1024, y from 100.5 to 200.25 gives
// rows 823 up to, not including, 924. A box beyond an edge collapses to nothing: x from 800 to 900
// in a width of 768 becomes 768 to 768.
PixelBox pixelBox(const platform::Rect& world, int width, int height) {
    auto clamp = [](float v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
    };
    PixelBox box;
    box.x0 = clamp(std::floor(world.getMinX()), width);
    box.x1 = clamp(std::ceil(world.getMaxX()), width);
    box.y0 = clamp(std::floor(static_cast<float>(height) - world.getMaxY()), height);
    box.y1 = clamp(std::ceil(static_cast<float>(height) - world.getMinY()), height);
    // An inverted rectangle must not give a negative width or height, which would upset area() and
    // the division in checkChanged().
    if (box.x1 < box.x0) box.x1 = box.x0;
    if (box.y1 < box.y0) box.y1 = box.y0;
    return box;
}

// Both images must have the same size and the box must lie inside them; checkChanged() ensures
// both. Pixels are four bytes in rows without padding, and the fourth byte is not compared. A
// pixel counts once however many channels moved: with a step of 16, a channel going from 100 to
// 116 is unchanged and to 117 is changed.
long long changedPixels(const platform::Image& before, const platform::Image& now, const PixelBox& box) {
    long long changed = 0;
    const int stride = before.getWidth() * 4;
    for (int y = box.y0; y < box.y1; ++y) {
        const uint8_t* a = before.getData() + static_cast<std::size_t>(y) * stride + box.x0 * 4;
        const uint8_t* b = now.getData() + static_cast<std::size_t>(y) * stride + box.x0 * 4;
        for (int x = box.x0; x < box.x1; ++x, a += 4, b += 4) {
            bool moved = false;
            for (int c = 0; c < 3; ++c)
                moved = moved || std::abs(a[c] - b[c]) > ExpectationChecker::kChangedChannelStep;
            changed += moved;
        }
    }
    return changed;
}

}  // namespace

std::string ExpectationChecker::check(const Expectation& expectation, const ScriptLayout& layout) {
    switch (expectation.kind) {
        case Kind::Stage:
            return checkStage(expectation);
        case Kind::Sound:
        case Kind::Java:
            return checkHeard(expectation);
        default:
            break;
    }
    // The node must exist for each of the remaining kinds, Hidden included: a mistyped path fails
    // instead of passing as hidden.
    platform::Node* node = find(expectation.path);
    if (!node) return "found no node " + expectation.path;
    switch (expectation.kind) {
        case Kind::Shown: {
            std::string why = whyNotShown(*node);
            return why.empty() ? "" : "found " + why;
        }
        // The exact opposite of Shown, so a node that is transparent or outside the window counts
        // as hidden too.
        case Kind::Hidden:
            return whyNotShown(*node).empty() ? "found it shown" : "";
        case Kind::Picture:
            return checkPicture(*node, expectation);
        case Kind::Changed:
            return checkChanged(*node, expectation);
        case Kind::Opacity:
            return checkOpacity(*node, expectation);
        case Kind::Position:
            return checkPosition(*node, expectation, layout);
        default:
            return "";
    }
}

// Sets `point` only on success. The whyNotShown() test has to come first, as it ensures that the
// intersection below has an area and its middle is in the window. An item spanning x 700 to 800 in
// a window 768 wide is aimed at 734, not at 750.
std::string ExpectationChecker::aimAt(const std::string& path, platform::Vec2& point) const {
    platform::Node* node = find(path);
    if (!node) return "found no node " + path;
    std::string why = whyNotShown(*node);
    if (!why.empty()) return "found " + why;
    const platform::Size window = windowSize();
    const platform::Rect visible =
        drawnBox(*node).intersection(platform::Rect(0, 0, window.width, window.height));
    point = platform::Vec2(visible.getMidX(), window.height - visible.getMidY());
    return "";
}

// A shot kept under a name already in use replaces the earlier one.
void ExpectationChecker::keepShot(const std::string& name, platform::RefPtr<platform::Image> pixels) {
    shots_[name] = std::move(pixels);
}

// The stage goes first so that a match there wins over one elsewhere in the scene. Null when
// neither search finds the path.
platform::Node* ExpectationChecker::find(const std::string& path) const {
    platform::Node* stage = game::GameCoreLayer::getInstance()->getUINode();
    platform::Node* node = stage ? NodePath::find(stage, path) : nullptr;
    if (!node && runningScene()) node = NodePath::find(runningScene(), path);
    return node;
}

std::string ExpectationChecker::whyNotShown(const platform::Node& node) const {
    const platform::Node* root = runningScene();
    // Climbs from the node to just below the scene, since a hidden or transparent ancestor hides
    // it as well. Running out of parents before the scene means the node is not attached to it, so
    // the null test must precede any use of `at`.
    for (const platform::Node* at = &node; at != root; at = at->getParent()) {
        if (!at) return "it outside the running scene";
        if (!at->isVisible()) return nameOf(*at) + " not visible";
        // Just zero counts as transparent; a node at opacity 1 is still shown.
        if (at->getOpacity() == 0) return nameOf(*at) + " fully transparent";
    }
    const platform::Rect box = drawnBox(node);
    const platform::Size window = windowSize();
    // Any overlap is enough to be shown. The failure text gives the box's top-left corner with y
    // flipped, so it can be compared with a screenshot.
    const platform::Rect overlap = box.intersection(platform::Rect(0, 0, window.width, window.height));
    if (overlap.size.width <= 0 || overlap.size.height <= 0) {
        return "it outside the window (at " + pixels(box.getMinX()) + " " +
               pixels(window.height - box.getMaxY()) + ", " + pixels(box.size.width) + " x " +
               pixels(box.size.height) + ")";
    }
    return "";
}

// The whole text must match, so a plain stage name fails while "+curtain" is appended to it.
std::string ExpectationChecker::checkStage(const Expectation& expectation) const {
    const std::string stage = HeadlessHost::stageOnScreen();
    return stage == expectation.word ? "" : "found " + stage;
}

// One matching picture among those visible under the node is enough; a failure lists them all.
std::string ExpectationChecker::checkPicture(const platform::Node& node,
                                             const Expectation& expectation) const {
    std::vector<std::string> pictures;
    collectPictures(node, pictures);
    if (std::find(pictures.begin(), pictures.end(), expectation.word) != pictures.end()) return "";
    return "found " + listed(pictures, "no picture");
}

std::vector<std::string> ExpectationChecker::recentEvents() {
    const std::vector<std::string>& events = host_.getEvents();
    // A changed step count starts a new group at the events seen by the last call. If 5 events
    // were seen and 8 exist after more frames, this returns the last three, and calls before the
    // next step return them again, so expectations in a row can match in any order. The initial -1
    // differs from any step count, so the first call covers everything since launch.
    if (host_.getSteps() != seenSteps_) {
        groupStart_ = seenEvents_;
        seenSteps_ = host_.getSteps();
    }
    seenEvents_ = events.size();
    return {events.begin() + static_cast<std::ptrdiff_t>(std::min(groupStart_, events.size())), events.end()};
}

std::string ExpectationChecker::checkHeard(const Expectation& expectation) {
    // "audio effect FILE ..." or "audio music FILE ...", "java METHOD ...".
    const bool sound = expectation.kind == Kind::Sound;
    std::vector<std::string> found;
    for (const std::string& event : recentEvents()) {
        // "audio effect x.mp3 -> 3" splits into "audio", "effect" and "x.mp3"; a Java event has
        // its method as the second word. Other audio events are passed over and do not show up in
        // the failure text.
        std::istringstream words(event);
        std::string kind, what, name;
        words >> kind >> what >> name;
        if (sound && kind == "audio" && (what == "effect" || what == "music")) {
            if (name == expectation.word) return "";
            found.push_back(name);
        } else if (!sound && kind == "java") {
            if (what == expectation.word) return "";
            found.push_back(what);
        }
    }
    return "found " + listed(found, sound ? "no sound" : "no Java call");
}

std::string ExpectationChecker::checkChanged(const platform::Node& node, const Expectation& expectation) {
    auto shot = shots_.find(expectation.word);
    // Takes its own reference before the shot may be forgotten, so the image outlives its map
    // entry. The shot is dropped on its last use even when the comparison below fails.
    platform::RefPtr<platform::Image> before = shot == shots_.end() ? nullptr : shot->second;
    if (expectation.lastUseOfShot) forgetShot(expectation.word);
    if (!before) return "found no pixels of the shot " + expectation.word;
    // Draws the scene as it stands without running a frame, so measuring does not move the game
    // on.
    platform::RefPtr<platform::Image> now = host_.capture();
    if (!now || now->getWidth() != before->getWidth() || now->getHeight() != before->getHeight())
        return "found no window pixels to compare";
    const PixelBox box = pixelBox(drawnBox(node), now->getWidth(), now->getHeight());
    if (box.area() == 0) return "found " + expectation.path + " outside the window";
    // The share of the node's box that changed: 5000 pixels of a 200 x 100 box give 0.25, which
    // meets a required 0.25.
    const double fraction =
        static_cast<double>(changedPixels(*before, *now, box)) / static_cast<double>(box.area());
    if (fraction >= expectation.numbers[0]) return "";
    return "found " + number(fraction) + " of it changed";
}

std::string ExpectationChecker::checkOpacity(const platform::Node& node,
                                             const Expectation& expectation) const {
    const int opacity = node.getDisplayedOpacity();
    // The tolerance is inclusive: 128 with a tolerance of 2 accepts 126 to 130.
    if (std::fabs(opacity - expectation.numbers[0]) <= expectation.numbers[1]) return "";
    return "found " + std::to_string(opacity);
}

std::string ExpectationChecker::checkPosition(const platform::Node& node, const Expectation& expectation,
                                              const ScriptLayout& layout) const {
    // The anchor point, where a tap would aim at the node's position.
    const platform::Vec2 world = node.convertToWorldSpace(node.getAnchorPointInPoints());
    const platform::Vec2 at = layout.fromWindow({world.x, windowSize().height - world.y});
    const float tolerance = expectation.numbers[2];
    // Each axis is tested alone, so the tolerance is a square: 3 off in x and 4 off in y passes
    // with a tolerance of 4.
    if (std::fabs(at.x - expectation.numbers[0]) <= tolerance &&
        std::fabs(at.y - expectation.numbers[1]) <= tolerance)
        return "";
    return "found " + pixels(at.x) + " " + pixels(at.y);
}

}  // namespace host
