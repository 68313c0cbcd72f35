/*
 * Runs the makeup tools: dragging one paints the face, tapping an item opens its list. A drag
 * looks up its row in kTools by the held node's name; the row's begin step opens a stroke and
 * stores the face layer, and the move and end steps work only while that layer is held. Taps and
 * page flips are passed on to the stage. Unlocked tools are kept in a set that outlives the panel,
 * so each new panel takes their locks off again when it is built.
 */
#include "game/stages/makeup/MakeUpButtonMediator.h"

#include <array>

#include "game/bridge/ADManager.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameReset.h"
#include "game/paint/DrawImageManager.h"
#include "game/paint/PaintStroke.h"
#include "game/stages/makeup/MakeUpMediator.h"
#include "game/toolkit/ToolIcon.h"
#include "game/toolkit/ToolTip.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;
using platform::Touch;
using platform::Vec2;

namespace {

constexpr const char* kBrushingLoop = "brushing.mp3";  // heard while a tool paints

// The list each item of the panel opens when tapped.
struct ListOpener {
    const char* item;
    DRESSTYPE type;
};
// A tool and its button can share a list, as "browbrush" and "browbrushBtn" do. The names are
// compared whole with the scene file's node names.
constexpr std::array<ListOpener, 12> kListOpeners = {{
    {"earring", DT_EARRING},
    {"necklace", DT_NECKLACE},
    {"hair", DT_HAIR},
    {"eye", DT_EYE},
    {"headwear", DT_HEADWEAR},
    {"browbrushBtn", DT_BROWBRUSH},
    {"browbrush", DT_BROWBRUSH},
    {"eye_shadowBtn", DT_EYESHADOW},
    {"eye_shadow", DT_EYESHADOW},
    {"blushBtn", DT_BLUSH},
    {"blush", DT_BLUSH},
    {"lipstick", DT_LIPSTICK},
}};

// Items named here cannot be picked up. "lipstick" opens a list too but is absent here, so it can
// be both tapped and dragged.
constexpr std::array<const char*, 8> kListButtons = {
    "hair", "eye", "earring", "necklace", "headwear", "browbrushBtn", "eye_shadowBtn", "blush_brushBtn"};

using Panel = MakeUpButtonMediator;

// These need static storage, because paintWith takes them by reference as template arguments.
constexpr Panel::Paint kBlush{"blush", "blush1_kongbai.png", "blush", ".png"};
constexpr Panel::Paint kEyeShadow{"eye_shadow", "eye_shadow_kongbai.png", "eye_shadow", ".png"};
// The tag goes between prefix and suffix: eyebrow 3 paints from eyebrow3_makeup.png.
constexpr Panel::Paint kEyebrow{"eyebrow", "eyebrows_makeup.png", "eyebrow", "_makeup.png"};
constexpr Panel::Paint kLipstick{"lipstick", "mouth_kongbai.png", "mouth", ".png"};
constexpr Panel::Paint kBrowBrush{"browbrush", "brow_kongbai.png", "brow", ".png"};

}  // namespace

// Rows differ only in their name and begin step. The steps capture nothing and receive the panel
// as an argument, so one static table serves any panel.
ToolRow<MakeUpButtonMediator> MakeUpButtonMediator::painting(const char* name,
                                                             ToolRow<MakeUpButtonMediator>::Step begin) {
    return {.name = name,
            .loopSound = kBrushingLoop,
            .begin = begin,
            .move = [](Panel& p, const Vec2& at) { p.movePaint(at); },
            .end = [](Panel& p) { p.endPaint(); },
            .lockable = true};
}

// Both blush tools paint into the one image the "blush" layer shows, so neither wipes out the
// other's colour (on screen or in the captured face).
const ToolRow<MakeUpButtonMediator> MakeUpButtonMediator::kTools[] = {
    painting("blush", &paintWith<kBlush>),          painting("blush_bang", &paintWith<kBlush>),
    painting("eye_shadow", &paintWith<kEyeShadow>), painting("eyebrow", &paintWith<kEyebrow>),
    painting("lipstick", &paintWith<kLipstick>),    painting("browbrush", &paintWith<kBrowBrush>),
};

std::span<const ToolRow<MakeUpButtonMediator>> MakeUpButtonMediator::tools() { return kTools; }

const ToolRow<MakeUpButtonMediator>* MakeUpButtonMediator::tool() const {
    return ToolTable::find<MakeUpButtonMediator>(kTools, getDropTargetName());
}

MakeUpMediator* MakeUpButtonMediator::stageOf(Node* callBackNode) {
    return dynamic_cast<MakeUpMediator*>(callBackNode);
}

MakeUpButtonMediator* MakeUpButtonMediator::create() {
    return platform::createAutoreleased<MakeUpButtonMediator>();
}

std::set<MakeUpButtonMediator::ToolKey>& MakeUpButtonMediator::unlockedTools() {
    // What the player unlocked lasts for the run; a new run starts with every lock on.
    static std::set<ToolKey>* tools = [] {
        // Registered once, on first use. The reset empties the set rather than replacing it, so
        // references handed out earlier stay valid.
        GameReset::add([] { MakeUpButtonMediator::unlockedTools().clear(); });
        return new std::set<ToolKey>();
    }();
    return *tools;
}

void MakeUpButtonMediator::onEnter() {
    makeupButtonInstance = this;
    ButtonMediator::onEnter();
}

void MakeUpButtonMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("makeup_UI.csb", "bottom", GameReaderManager::SCALE_WIDTH));
    // Shows eyebrow tags 1 to 4 and hides 5 to 12; higher tags stay as the scene file has them.
    decodeTools("eyebrow", 1, 4, 3);
    // The two calls split the brow brushes at tag 9. This one shows 1 to 3 and hides 4 to 9; the
    // next shows 10 to 12 and hides those above, leaving 1 to 9 alone.
    decodeTools("browbrush", 1, 3, 3);
    decodeTools("browbrush", 4, 3, 3);
    liftUnlockedLocks();
}

void MakeUpButtonMediator::onExit() {
    // If another panel has entered before this one exits, the pointer is already that panel's and
    // must survive.
    if (makeupButtonInstance == this) makeupButtonInstance = nullptr;
    ButtonMediator::onExit();
}

// Looks exactly two levels down, pages and then their items, so a node nested deeper is not found.
// Tools of one kind share a name and are told apart by tag.
std::vector<Node*> MakeUpButtonMediator::getToolsNamed(const std::string& name) const {
    std::vector<Node*> tools;
    Node* strip = getPageStrip();
    if (!strip) return tools;
    for (Node* page : strip->getChildren()) {
        for (Node* item : page->getChildren()) {
            if (item->getName() == name) tools.push_back(item);
        }
    }
    return tools;
}

void MakeUpButtonMediator::decodeTools(const std::string& name, int value, int a, int b) {
    for (Node* tool : getToolsNamed(name)) {
        const int t = tool->getTag();
        // The value picks one run of a tags: a = 3 and value = 4 give 9 < t ≤ 12.
        if (a * (value - 1) < t && t <= a * value) {
            tool->setVisible(true);
        } else if ((b >= value && t <= a * b) || (b < value && t > a * b)) {
            tool->setVisible(false);
        }
    }
}

void MakeUpButtonMediator::liftUnlockedLocks() {
    for (const ToolKey& key : unlockedTools()) {
        for (Node* tool : getToolsNamed(key.first)) {
            if (tool->getTag() == key.second) tool->removeChildByName("RewardLock");
        }
    }
}

// --- presses

bool MakeUpButtonMediator::isListButton() const {
    const Node* target = getClickTargetNode();
    if (!target) return false;
    for (const char* name : kListButtons) {
        if (target->getName() == name) return true;
    }
    return false;
}

bool MakeUpButtonMediator::onVirtualAutoDrop() { return !isListButton(); }
bool MakeUpButtonMediator::onVirtualDrop() { return !isListButton(); }

// The game state's icon and badge lists are left alone here: they describe the list on screen
// until another one is built, so a badge of the open list still comes off when it is tapped.
void MakeUpButtonMediator::onVirtualEnd() {
    const Node* target = getClickTargetNode();
    MakeUpMediator* stage = stageOf(getCallBackNode());
    if (!target || !stage) return;
    for (const ListOpener& opener : kListOpeners) {
        if (target->getName() == opener.item) {
            stage->addDressIcon(opener.type);
            return;
        }
    }
}

void MakeUpButtonMediator::setDropTargetNode(Node* node) {
    // Fetched before the base call, which replaces the target; afterwards there would be no
    // telling which tool was put back.
    Node* returned = getDropTargetNode();
    ButtonMediator::setDropTargetNode(node);
    MakeUpMediator* stage = stageOf(getCallBackNode());
    // Only clearing the target counts as a return; picking up a tool passes a node and stops here.
    if (node || !returned || !stage) return;
    for (const ListOpener& opener : kListOpeners) {
        if (returned->getName() == opener.item) stage->decodeClickMask(opener.type, false);
    }
}

void MakeUpButtonMediator::onVirtualPage() {
    if (MakeUpMediator* stage = stageOf(getCallBackNode())) stage->closeDressRect();
}

// With no video ready the Java side tells the child so, and the lock stays. Otherwise the tool
// unlocks once its video has been watched, on this panel or the one shown by then.
void MakeUpButtonMediator::onVirtualRewardLock(Node* tool) {
    const ToolRow<MakeUpButtonMediator>* row =
        tool ? ToolTable::find<MakeUpButtonMediator>(kTools, tool->getName()) : nullptr;
    if (!row || !row->lockable || !ADManager::getCacheRewardState()) return;
    // The callback holds a copy of the name and tag, not the panel or the node, since both may be
    // gone when the video ends.
    ADManager::onRewardWatched([key = ToolKey(tool->getName(), tool->getTag())] {
        // Recorded before a panel is looked for: if none is shown, the next one built still lifts
        // this lock.
        unlockedTools().insert(key);
        if (auto* panel = dynamic_cast<MakeUpButtonMediator*>(makeupButtonInstance))
            panel->liftUnlockedLocks();
    });
}

// --- painting

void MakeUpButtonMediator::onVirtualDropBegin(Touch* touch) {
    // beginPaint can return without a layer, and a layer left from an earlier drag would then be
    // painted by this one.
    paintedLayer_.reset();
    ToolTable::begin(*this, tool(), touch->getLocation());  // a list button picked up paints nothing
}

void MakeUpButtonMediator::beginPaint(const Paint& paint, const Vec2& at) {
    Node* tool = getDropTargetNode();
    const int tag = tool->getTag();
    // The tag counts for "blush" alone: blush 6 stays upright and paints under the finger, while
    // blush 5, or a "blush_bang" with any tag, is tilted and paints at its tip.
    paintsAtTip_ = !(tool->getName() == "blush" && tag >= kUprightBlush);
    if (paintsAtTip_) ToolIcon::tilt(getDropIcon(), kTilt);
    MakeUpMediator* stage = stageOf(getCallBackNode());
    platform::Sprite* layer = stage ? stage->getFaceLayer(paint.layer) : nullptr;
    // No stage or no such layer means no stroke: paintedLayer_ stays null, which turns the later
    // moves and the end into no-ops.
    if (!layer) return;
    PaintStroke::begin(layer, paint.initImage, paint.drawPrefix + std::to_string(tag) + paint.drawSuffix,
                       DRAW_COPY, kRadius, true, at);
    paintedLayer_ = layer;
}

Vec2 MakeUpButtonMediator::paintPoint(const Vec2& touch) const {
    return paintsAtTip_ ? ToolTip::tiltedLeftTip(getDropIcon(), touch) : touch;
}

void MakeUpButtonMediator::onVirtualDropMove(Touch* touch) {
    ToolTable::move(*this, tool(), touch->getLocation());
}

void MakeUpButtonMediator::movePaint(const Vec2& at) {
    // The tip is worked out afresh on each move from the dragged icon and the finger.
    if (paintedLayer_) PaintStroke::move(paintedLayer_.get(), paintPoint(at));
}

void MakeUpButtonMediator::onVirtualDropEnd(Touch*) { ToolTable::end(*this, tool()); }

void MakeUpButtonMediator::endPaint() {
    // The draw manager is a shared instance, so it is told of an end only when this panel has
    // opened a stroke.
    if (!paintedLayer_) return;
    DrawImageManager::getInstance()->onEndTouch();
    paintedLayer_.reset();
}

}  // namespace game
