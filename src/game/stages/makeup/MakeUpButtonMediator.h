#pragma once
// The makeup stage's paged tool panel ("makeup_UI.csb", four pages): lipsticks,
// eye shadows, blushes, brow pencils and brow brushes, one tool per colour on
// one spot, that paint the face where their tip goes; and buttons that open the
// lists of colours, hairstyles, eyes and jewellery and are never picked up.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/toolkit/ButtonMediator.h"
#include "game/toolkit/ToolTable.h"
#include "platform/scene/Sprite.h"

namespace game {

class MakeUpMediator;

class MakeUpButtonMediator : public ButtonMediator {
public:
    static constexpr int kRadius = 20;       // brush radius of every makeup tool, in face pixels
    static constexpr float kTilt = -30;      // degrees: the tool leans left, its tip on the face
    static constexpr int kUprightBlush = 6;  // "blush" tags from here on are puffs held upright

    static MakeUpMediator* stageOf(platform::Node* callBackNode);
    static MakeUpButtonMediator* create();

    // What a painting tool paints: the face layer, the working image it paints into and the colour
    // picture it paints from (prefix, the tool's tag, suffix: lipstick 3 paints from mouth3.png).
    struct Paint {
        const char* layer;
        const char* initImage;
        const char* drawPrefix;
        const char* drawSuffix;
    };
    // The panel's painting tools, a row each (the list buttons are no tools).
    static std::span<const ToolRow<MakeUpButtonMediator>> tools();

    // Becomes the panel a watched video unlocks tools on, then the base's enter.
    void onEnter() override;
    // Loads the panel's scene file, sorts the brow tools and lifts the locks unlocked earlier.
    void onRun() override;
    void onExit() override;

    // Among the strip's items named `name` (tag t): shown when a·(value − 1) < t ≤ a·value; else
    // hidden when b ≥ value and t ≤ a·b, or when b < value and t > a·b; else left as they are.
    void decodeTools(const std::string& name, int value, int a, int b);
    // Every item of the strip with that name, page by page.
    std::vector<platform::Node*> getToolsNamed(const std::string& name) const;

    // The list buttons tint on press and are never picked up.
    bool onVirtualAutoDrop() override;
    bool onVirtualDrop() override;
    // Painting: the stroke is registered when a painting tool is picked up, follows its tip and
    // ends at release. Tools that paint nothing register no stroke, and then move and end do
    // nothing either.
    void onVirtualDropBegin(platform::Touch* touch) override;
    void onVirtualDropMove(platform::Touch* touch) override;
    void onVirtualDropEnd(platform::Touch* touch) override;
    // A tap opens the list of the tapped item's category (or closes it when it is open).
    void onVirtualEnd() override;
    // Flipping the page closes the list.
    void onVirtualPage() override;
    // A colour tool back in its place after a drag shows again only if it is still the chosen
    // colour (another may have been chosen in the list meanwhile).
    void setDropTargetNode(platform::Node* node) override;
    // A locked tool whose video was asked for is unlocked, for the rest of the run, once the Java
    // side reports the video watched; with no video ready it stays locked.
    void onVirtualRewardLock(platform::Node* tool) override;

    // The world point a tool paints at for a finger at `touch`: its tip, or the finger itself for
    // the upright blush puffs.
    platform::Vec2 paintPoint(const platform::Vec2& touch) const;
    // The face layer the current drag paints, or null.
    platform::Sprite* getPaintedLayer() const { return paintedLayer_.get(); }

protected:
    MakeUpButtonMediator() = default;

private:
    static const ToolRow<MakeUpButtonMediator> kTools[];
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    // A painting tool's row: it paints as `paint` says, the rest is the same for all.
    template <const Paint& paint>
    static void paintWith(MakeUpButtonMediator& panel, const platform::Vec2& at) {
        panel.beginPaint(paint, at);
    }
    static ToolRow<MakeUpButtonMediator> painting(const char* name,
                                                  ToolRow<MakeUpButtonMediator>::Step begin);
    const ToolRow<MakeUpButtonMediator>* tool() const;
    void beginPaint(const Paint& paint, const platform::Vec2& at);
    void movePaint(const platform::Vec2& at);
    void endPaint();
    bool isListButton() const;
    // Takes off the locks of the tools unlocked earlier in the run.
    void liftUnlockedLocks();

    // Held while a stroke is open, so a stage torn down mid-drag leaves nothing dangling.
    platform::RefPtr<platform::Sprite> paintedLayer_;
    bool paintsAtTip_ = true;

    using ToolKey = std::pair<std::string, int>;  // name and tag
    static std::set<ToolKey>& unlockedTools();
};

}  // namespace game
