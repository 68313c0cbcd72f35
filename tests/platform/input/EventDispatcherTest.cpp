/*
 * Drives an event dispatcher with made-up touches and key events and checks which listeners are
 * called, in what order and with what data. Most tests go through the director's dispatcher:
 * listeners are hung on nodes of the fixture's scene or given a fixed priority, a touch is sent,
 * and the lines they wrote to a shared journal are compared with the expected list. Claiming
 * happens in the begin callback, whose result decides who hears the rest of that touch, so begin
 * has to be dispatched before moves and ends. The last test uses a dispatcher of its own and a
 * hand-written view of the scene graph, to separate ordering from the real scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/SceneFixture.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerKeyboard.h"
#include "platform/input/EventListenerTouchOneByOne.h"
#include "platform/input/SceneGraphView.h"

using namespace platform;
using platform::testing::SceneFixture;

namespace {

constexpr int kFinger = 1;

class EventDispatcherTest : public SceneFixture {
protected:
    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }

    // A listener that writes "<name> <phase>" into the journal and claims when `claims` says so.
    EventListenerTouchOneByOne* journalListener(const std::string& name, bool claims, bool swallows) {
        // The callbacks run after this function has returned, so name and claims are captured by
        // value. Only the begin callback looks at claims; the others write whenever they are
        // called, which lets the journal show events delivered to a listener that declined.
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            journal.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back(name + " cancelled"); };
        return listener;
    }
    // A node in the scene at z `z` with a journal listener.
    Node* listeningNode(Node* parent, int z, const std::string& name, bool claims = false,
                        bool swallows = false) {
        Node* node = Node::create();
        parent->addChild(node, z);
        dispatcher().addEventListenerWithSceneGraphPriority(journalListener(name, claims, swallows), node);
        return node;
    }
    // One whole touch, begin to end. Ending it matters to tests that go on to start another touch
    // with the same finger.
    void tap() {
        dispatcher().dispatchTouchBegan(kFinger, {10, 10});
        dispatcher().dispatchTouchMoved(kFinger, {12, 10});
        dispatcher().dispatchTouchEnded(kFinger, {12, 10});
    }

    // Shared by the listeners of a test, so the order of its lines is the order of the calls.
    // Tests clear it between phases to compare only what came after.
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(EventDispatcherTest, NodeListenersAreAskedTopmostFirstThenFixedOnesAroundThem) {
    // Drawn from the bottom up the order is: child under the layer (z -1), layer, upper child,
    // upper child arrived later, later layer. Touches are offered in the reverse of that. Equal z
    // falls back to the order of adding, which is why the later of the two children at z 1 is
    // asked first.
    Node* layer = listeningNode(scene, 0, "layer");
    listeningNode(layer, 1, "upper child");
    listeningNode(layer, -1, "child under the layer");
    listeningNode(scene, 0, "later layer");  // drawn after (above) the first layer's subtree
    listeningNode(layer, 1, "upper child arrived later");
    dispatcher().addEventListenerWithFixedPriority(journalListener("fixed +5", false, false), 5);
    dispatcher().addEventListenerWithFixedPriority(journalListener("fixed -1", false, false), -1);
    dispatcher().addEventListenerWithFixedPriority(journalListener("fixed -9", false, false), -9);

    // No listener here claims, so the touch passes through the whole list: negative fixed
    // priorities in ascending order, then the nodes, then the positive one.
    dispatcher().dispatchTouchBegan(kFinger, {1, 1});
    EXPECT_EQ(journal,
              (std::vector<std::string>{"fixed -9 began", "fixed -1 began", "later layer began",
                                        "upper child arrived later began", "upper child began", "layer began",
                                        "child under the layer began", "fixed +5 began"}));
}

TEST_F(EventDispatcherTest, ASwallowingClaimStopsTheTouchAndAPlainClaimLetsItThrough) {
    listeningNode(scene, 0, "bottom", true);
    listeningNode(scene, 1, "middle", true, /*swallows=*/true);
    listeningNode(scene, 2, "top", true, /*swallows=*/false);

    // Top claims without swallowing, so middle is still asked; middle claims and swallows, so
    // bottom stays out of the journal although it would claim too.
    EXPECT_TRUE(dispatcher().dispatchTouchBegan(kFinger, {1, 1}));
    EXPECT_EQ(journal, (std::vector<std::string>{"top began", "middle began"}));
}

TEST_F(EventDispatcherTest, MovesAndEndsGoOnlyToTheListenersThatClaimedTheTouch) {
    listeningNode(scene, 0, "claims", true);
    listeningNode(scene, 1, "declines", false);
    tap();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"declines began", "claims began", "claims moved", "claims ended"}));

    journal.clear();
    dispatcher().dispatchTouchBegan(kFinger, {1, 1});
    dispatcher().dispatchTouchCancelled(kFinger, {1, 1});
    dispatcher().dispatchTouchMoved(kFinger, {2, 2});  // after its end: nobody hears it
    EXPECT_EQ(journal, (std::vector<std::string>{"declines began", "claims began", "claims cancelled"}));
}

TEST_F(EventDispatcherTest, TouchesKeepTheirStartPreviousAndCurrentLocations) {
    std::vector<Vec2> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* touch, Event*) {
        seen = {touch->getStartLocation(), touch->getPreviousLocation(), touch->getLocation()};
    };
    // A fixed priority needs no node, so this listener works without anything in the scene.
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    dispatcher().dispatchTouchBegan(kFinger, {10, 20});
    dispatcher().dispatchTouchMoved(kFinger, {15, 25});
    dispatcher().dispatchTouchMoved(kFinger, {30, 5});
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 20}, {15, 25}, {30, 5}}));
    // The touch has not been ended, so it can still be looked up by its finger. The delta is
    // current minus previous, not minus start: (30 - 15, 5 - 25) = (15, -20).
    EXPECT_EQ(dispatcher().getActiveTouch(kFinger)->getDelta(), Vec2(15, -20));
}

TEST_F(EventDispatcherTest, ListenersOfNodesOutsideTheRunningSceneAreNotAsked) {
    RefPtr<Node> offstage = Node::create();
    // This listener would claim and swallow, so being asked would show up in the journal. The node
    // never gets a parent; the RefPtr above keeps it alive.
    dispatcher().addEventListenerWithSceneGraphPriority(journalListener("offstage", true, true),
                                                        offstage.get());
    Node* claimed = listeningNode(scene, 0, "onstage", true);
    dispatcher().dispatchTouchBegan(kFinger, {1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"onstage began"}));

    // A claimer that leaves the scene mid-touch hears no more of it.
    RefPtr<Node> keep = claimed;
    // Passing false leaves out the cleanup, which is what drops a node's listeners in the next
    // test. The silence checked below therefore comes from the node no longer running.
    claimed->removeFromParentAndCleanup(false);
    dispatcher().dispatchTouchEnded(kFinger, {1, 1});
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(EventDispatcherTest, CleanupDropsTheNodesListeners) {
    Node* node = listeningNode(scene, 0, "gone", true);
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
    node->removeFromParent();
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
    EXPECT_FALSE(dispatcher().dispatchTouchBegan(kFinger, {1, 1}));
}

TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringDispatchAreHandledSafely) {
    Node* lower = listeningNode(scene, 0, "lower", true);
    auto* remover = EventListenerTouchOneByOne::create();
    // Runs first, at priority -2, and changes the listener list while it is being walked: it
    // removes a listener still waiting its turn, removes itself, and adds one at -1, a place the
    // walk has not reached yet.
    remover->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("remover began");
        lower->removeFromParent();  // its listener goes mid-dispatch
        dispatcher().removeEventListener(remover);
        dispatcher().addEventListenerWithFixedPriority(journalListener("added", true, false), -1);
        return false;
    };
    dispatcher().addEventListenerWithFixedPriority(remover, -2);

    dispatcher().dispatchTouchBegan(kFinger, {1, 1});
    // The added listener is not asked about the touch during which it was added, even though its
    // priority comes after the remover's. It joins in with the next touch, as the tap below shows.
    EXPECT_EQ(journal, (std::vector<std::string>{"remover began"}));
    dispatcher().dispatchTouchEnded(kFinger, {1, 1});
    journal.clear();
    tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"added began", "added moved", "added ended"}));
}

TEST_F(EventDispatcherTest, DisabledListenersAndFixedPriorityZeroAreSkipped) {
    auto* disabled = journalListener("disabled", true, true);
    disabled->setEnabled(false);
    dispatcher().addEventListenerWithFixedPriority(disabled, -1);
    dispatcher().addEventListenerWithFixedPriority(journalListener("zero", true, true), 0);
    // Two were added but one counts: priority 0 is refused on adding, while a disabled listener
    // stays registered and is only passed over. Both would claim, so the false result below
    // confirms that neither was asked.
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
    EXPECT_FALSE(dispatcher().dispatchTouchBegan(kFinger, {1, 1}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventDispatcherTest, KeyboardListenersHearPressesAndReleasesWithEscapeAsBack) {
    // The two names share one value, so the callbacks can compare with Back while the test
    // dispatches Escape.
    static_assert(KeyCode::Escape == KeyCode::Back);
    std::vector<std::string> keys;
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&](KeyCode code, Event*) {
        keys.push_back(code == KeyCode::Back ? "press back" : "press");
    };
    listener->onKeyReleased = [&](KeyCode code, Event*) {
        keys.push_back(code == KeyCode::Back ? "release back" : "release");
    };
    Node* owner = Node::create();
    // The listener is tied to this node, so the node has to be in the running scene for the keys
    // to reach it.
    scene->addChild(owner);
    dispatcher().addEventListenerWithSceneGraphPriority(listener, owner);

    dispatcher().dispatchKey(KeyCode::Escape, true);
    dispatcher().dispatchKey(KeyCode::Escape, false);
    dispatcher().dispatchKey(KeyCode::Menu, false);
    EXPECT_EQ(keys, (std::vector<std::string>{"press back", "release back", "release"}));
}

namespace {

// A scene graph as a dispatcher of its own sees it: the nodes listed are running, drawn in that order.
class ListedNodes final : public SceneGraphView {
public:
    // Holds plain pointers, so the nodes must outlive the view. Index 0 is drawn first, at the
    // bottom.
    explicit ListedNodes(std::vector<const Node*> drawn) : drawn_(std::move(drawn)) {}
    bool isRunning(const Node& node) const override {
        return std::find(drawn_.begin(), drawn_.end(), &node) != drawn_.end();
    }
    // Numbers are positions in the full list, so they can have gaps: with bottom and top listed
    // and only top wanted, the result is top = 1. Wanted nodes that are not listed get no entry.
    DrawOrder numberInDrawOrder(const std::unordered_set<const Node*>& wanted) const override {
        DrawOrder order;
        for (std::size_t i = 0; i < drawn_.size(); ++i)
            if (wanted.count(drawn_[i])) order[drawn_[i]] = static_cast<int>(i);
        return order;
    }

private:
    std::vector<const Node*> drawn_;
};

}  // namespace

// The dispatcher knows nodes only through the view it is given: with none, no node listener is
// asked; with one, the view's running nodes are asked, the last drawn first.
TEST_F(EventDispatcherTest, NodeListenersFollowTheViewOfTheSceneGraphTheDispatcherIsGiven) {
    EventDispatcher own;
    std::vector<std::string> asked;
    // A null node means a fixed priority of 1, which puts that listener after the node listeners.
    auto listen = [&](const std::string& name, Node* node) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&asked, name](Touch*, Event*) {
            asked.push_back(name);
            return false;
        };
        if (node) {
            own.addEventListenerWithSceneGraphPriority(listener, node);
        } else {
            own.addEventListenerWithFixedPriority(listener, 1);
        }
    };
    RefPtr<Node> bottom(Node::create()), top(Node::create()), away(Node::create());
    listen("top", top.get());
    listen("bottom", bottom.get());
    listen("away", away.get());
    listen("fixed", nullptr);

    own.dispatchTouchBegan(kFinger, {1, 1});
    EXPECT_EQ(asked, std::vector<std::string>{"fixed"});

    ListedNodes view({bottom.get(), top.get()});
    own.setSceneGraphView(&view);
    asked.clear();
    // The first touch was never ended, so a different finger is used to begin a fresh one.
    own.dispatchTouchBegan(kFinger + 1, {1, 1});
    // Top was registered before bottom, but the order comes from the view: top has number 1,
    // bottom 0, and the higher is asked first. Away is not listed, so it is not running and is
    // left out.
    EXPECT_EQ(asked, (std::vector<std::string>{"top", "bottom", "fixed"}));
    // The view, the nodes and the list the callbacks write to are declared after the dispatcher
    // and so destroyed before it; its listeners are dropped while all of those still exist.
    own.removeAllEventListeners();
}
