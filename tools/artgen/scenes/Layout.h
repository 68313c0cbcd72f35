#pragma once
// Sizes shared by the pictures and the scene files that place them, in design
// units (one pixel of a picture is one unit at scale 1).

namespace artgen::layout {

// Dialog cards and their buttons.
inline constexpr int kDialogWidth = 560;
inline constexpr int kDialogHeight = 400;
inline constexpr int kButtonWidth = 190;
inline constexpr int kButtonHeight = 96;

// The street: six shop fronts between two end pieces. The street controller
// shifts every child 300 units left and drops 600 units of its length, so the
// end pieces are 300 wide and lie just outside the scrolling range.
inline constexpr int kStreetEndWidth = 300;
inline constexpr int kShopWidth = 620;
inline constexpr int kShopHeight = 760;
inline constexpr int kShopCount = 6;
// The sky behind the street: three pieces side by side.
inline constexpr int kSkyPieceWidth = 1024;
inline constexpr int kSkyPieceCount = 3;

// Tool panels at the bottom of the beauty and makeup stages.
inline constexpr int kPanelHeight = 230;
inline constexpr int kPageWidth = 768;

// Wardrobe panels on the right edge. They stop below the bar's upper-right
// button (from 830), so that their close arrow is never under it.
inline constexpr int kWardrobeWidth = 190;
inline constexpr int kWardrobeHeight = 720;
inline constexpr int kWardrobeBottom = 100;
// The makeup stage's panel stands between the tool panel (up to 212) and the bar's
// upper-right button (from 830), so neither covers the other.
inline constexpr int kMakeupWardrobeHeight = 590;
inline constexpr int kMakeupWardrobeBottom = 225;
// The dress-up stages' panel ends below the bar's upper-right button too, so that its close
// arrow is not under the exit button.
inline constexpr int kDressWardrobeHeight = 755;
inline constexpr int kDressWardrobeBottom = 60;
// Its list area starts above the groom stage's view buttons (96 across, centred 50 in from the
// lower right corner: up to 98), so that no icon lies under them.
inline constexpr int kDressWardrobeListInset = 40;
// Elsewhere the list area starts this far above the panel's bottom.
inline constexpr int kWardrobeListInset = 20;

// Chat panel of the phone and its entries.
inline constexpr int kChatWidth = 460;
inline constexpr int kChatHeight = 600;
inline constexpr int kChatEntryWidth = 420;
inline constexpr int kChatEntryHeight = 110;

}  // namespace artgen::layout
