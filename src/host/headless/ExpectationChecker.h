#pragma once
// Checks a script's `expect` lines against the running game, at the moment they
// run: the stage on screen, a node shown or hidden, the picture in a slot, a
// sound or Java call since the previous expectation, pixels changed since a shot,
// a node's opacity and position. The headless runner and the test harness both
// use it, so a tour and a test mean the same by the same words.

#include <map>
#include <string>

#include "host/headless/Script.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"

namespace platform {
class Node;
}

namespace host {

class HeadlessHost;

class ExpectationChecker {
public:
    // A pixel counts as changed when one of its colour channels moved by more than this (of 255).
    static constexpr int kChangedChannelStep = 16;

    explicit ExpectationChecker(HeadlessHost& host) : host_(host) {}

    // Empty when the expectation is met, else what was found instead ("found ..."). Points and
    // positions are in `layout`'s units.
    std::string check(const Expectation& expectation, const ScriptLayout& layout = {});

    // Where a tap on the node at `path` lands: the middle of what it draws inside the window, in
    // window pixels from the top-left. Empty when it can be tapped, else why not ("found ...").
    std::string aimAt(const std::string& path, platform::Vec2& point) const;

    // A shot's pixels, for later `changed ... since NAME` lines; forgetShot lets them go.
    void keepShot(const std::string& name, platform::RefPtr<platform::Image> pixels);
    void forgetShot(const std::string& name) { shots_.erase(name); }

private:
    // The node at `path` under the stage controller, else anywhere in the running scene.
    platform::Node* find(const std::string& path) const;
    // Why the node cannot be seen, or empty when it can.
    std::string whyNotShown(const platform::Node& node) const;
    // The events since the previous group of expectations (lines with nothing happening between them).
    std::vector<std::string> recentEvents();

    std::string checkStage(const Expectation& expectation) const;
    std::string checkPicture(const platform::Node& node, const Expectation& expectation) const;
    std::string checkHeard(const Expectation& expectation);
    std::string checkChanged(const platform::Node& node, const Expectation& expectation);
    std::string checkOpacity(const platform::Node& node, const Expectation& expectation) const;
    std::string checkPosition(const platform::Node& node, const Expectation& expectation,
                              const ScriptLayout& layout) const;

    HeadlessHost& host_;
    std::map<std::string, platform::RefPtr<platform::Image>> shots_;
    long long seenSteps_ = -1;
    std::size_t groupStart_ = 0;  // the first event the current group looks at
    std::size_t seenEvents_ = 0;  // the events there were at the last expectation
};

}  // namespace host
