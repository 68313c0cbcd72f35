#pragma once
// The column of category buttons on the left of the bride's, bridesmaid's and
// groom's stages. Each "dressbutton" has a pressed look "dressbutton_click" with
// the same tag on the same spot; pressing a button shows its pressed look and
// builds its page in the wardrobe list, one category after the other.
//
// A subclass names its scene file and its pages; the callback node is the stage
// (a CategoryStage). Buttons slide in from the left edge when the panel enters
// (tag × 0.6 s) and stand at x = 31 in the panel's root.

#include <vector>

#include "game/core/DressType.h"
#include "game/core/GameMediator.h"
#include "game/toolkit/WardrobeTable.h"

namespace game {

class CategoryButtonMediator : public GameMediator {
public:
    static constexpr float kButtonX = 31;                 // design units in the panel's root
    static constexpr float kSlideInSecondsPerTag = 0.6f;  // start-up slide: tag 1 0.6 s, tag 3 1.8 s
    static constexpr float kPressedSlideSeconds = 0.5f;
    static constexpr const char* kButtonName = "dressbutton";
    static constexpr const char* kPressedName = "dressbutton_click";
    static constexpr const char* kPressSound = "buttondown.mp3";

    // Loads the scene file (left centre, height scale), resets the looks and slides the buttons in.
    void onRun() override;
    // No button pressed: every button in its normal look, no page built.
    void onInit();
    // Every button shows its look for the click target; with a target, its page is built: the
    // wardrobe icon and reward badge lists are emptied, then the stage is asked for each category.
    void onClick();

    // Claims a touch on a shown button (the first hit in child order) and makes it the target.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    // Plays the press sound and presses the target.
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    // Presses the target without the sound.
    void onTouchCancelled(platform::Touch* touch, platform::Event* event) override;

    // How far left the column moves to leave the window: the right edge of its buttons in window
    // units, measured with every button at x = 31 (a slide under way does not shorten it).
    float getHideDistance() const;

protected:
    CategoryButtonMediator() = default;

    // The panel's scene file ("dressup_UI.csb").
    virtual const char* sceneFile() const = 0;
    // The figure's wardrobe, whose rows say which categories each button's page shows.
    virtual const WardrobeTable& getWardrobe() const = 0;

private:
    // Slides `node` in from just past the left edge to x = 31 with a back-out ease.
    static void slideIn(platform::Node* node, float seconds);
    void buildPage(int tag);
};

}  // namespace game
