// The stage table: one row per stage. To add a stage, put its controller in its
// folder under src/game/stages/ and add one row here (see game/app/StageTable.h
// for the columns).

#include <array>

#include "game/app/StageTable.h"
#include "game/screens/HomeMediator.h"
#include "game/screens/LogoMediator.h"
#include "game/screens/StreetMediator.h"
#include "game/stages/beauty/HairMask1Mediator.h"
#include "game/stages/beauty/HairMask2Mediator.h"
#include "game/stages/beauty/MaskMediator.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "game/stages/dressup/FriendDressUpMediator.h"
#include "game/stages/dressup/ManDressUpMediator.h"
#include "game/stages/makeup/MakeUpMediator.h"
#include "game/stages/show/ShowMediator.h"

namespace game {

namespace {

// For the logo and home rows: both switches off and no corner button.
constexpr StageBar kNoBar{false, false, StageBar::NONE};
// For the street and the friend dress-up. Both rows leave the next column empty, so there is no
// stage for a NEXT button to lead to.
constexpr StageBar kMenuOnly{true, false, StageBar::NONE};
// Goes with a filled next column: the hair wash leads to SCENE_HAIRMASK2 and the mask to
// SCENE_MAKEUP. A row that takes this bar needs a next stage as well, or its NEXT names no target.
constexpr StageBar kWithNext{true, true, StageBar::NEXT};
// Goes with an empty next column. Five rows use it: hair styling, make-up, dress-up, man dress-up
// and show. So the chains hair wash to hair styling and mask to make-up both end on EXIT.
constexpr StageBar kWithExit{true, true, StageBar::EXIT};

// The create column holds plain functions returning GameMediator*. A controller's own create()
// returns its own class, as HairMask1Mediator's does, so these wrappers do the upcast. No stage is
// built while the table is set up, just when a row's function is called.
GameMediator* createLogo() { return LogoMediator::create(); }
GameMediator* createHome() { return HomeMediator::create(); }
GameMediator* createStreet() { return StreetMediator::create(); }
// SCENE_HAIRMASK1 in the table; the hair styling below is SCENE_HAIRMASK2.
GameMediator* createHairWash() { return HairMask1Mediator::create(); }
GameMediator* createHairStyle() { return HairMask2Mediator::create(); }
GameMediator* createMask() { return MaskMediator::create(); }
GameMediator* createMakeUp() { return MakeUpMediator::create(); }
GameMediator* createDressUp() { return DressUpMediator::create(); }
GameMediator* createFriendDressUp() { return FriendDressUpMediator::create(); }
GameMediator* createManDressUp() { return ManDressUpMediator::create(); }
GameMediator* createShow() { return ShowMediator::create(); }

// The painted face outlives the stage: later stages show it on the bride.
void leaveMakeUp(platform::Node* stage) {
    // The hook gets the stage as a plain Node, so the cast finds the controller again. For null or
    // another type it yields null and no face is kept. The make-up row is the one that names this
    // hook.
    if (auto* makeUp = dynamic_cast<MakeUpMediator*>(stage)) makeUp->decodePrintScreenFace();
}

// The scene files each build loads (its controller's and its panels').
constexpr const char* kHomeScenes[] = {"startBg.csb", "start.csb", "title.csb"};
constexpr const char* kStreetScenes[] = {"jiejingbg.csb", "jiejing.csb", "phone.csb"};
// Has to match what the code loads: HairMask1Mediator::onRun reads "fairMake1.csb" and
// HairMask1ButtonMediator::onRun reads "fairMake1_UI.csb". Change a file name there and here
// together.
constexpr const char* kHairWashScenes[] = {"fairMake1.csb", "fairMake1_UI.csb"};
// Same pairing for hair styling: the stage reads the first file, its panel the second.
constexpr const char* kHairStyleScenes[] = {"fairMake2.csb", "fairMake2_UI.csb"};
constexpr const char* kMaskScenes[] = {"mask.csb", "mask_UI.csb"};
constexpr const char* kMakeUpScenes[] = {"makeup.csb", "makeup_UI.csb", "makeup_UI2.csb"};
// "dressup_UI2.csb" also stands in the friend's and the man's lists, so a change to that scene
// file reaches three stages.
constexpr const char* kDressUpScenes[] = {"dressup.csb", "dressup_UI2.csb", "dressup_UI.csb"};
constexpr const char* kFriendScenes[] = {"friend.csb", "dressup_UI2.csb", "frienddressup_UI.csb"};
constexpr const char* kManScenes[] = {"man.csb", "jiaju.csb", "jiaju_UI.csb", "dressup_UI2.csb",
                                      "mandressup_UI.csb"};
// The show takes up the main scenes of the friend, the man and the dress-up again, so node changes
// made for those stages show up here too.
constexpr const char* kShowScenes[] = {"showBg.csb", "friend.csb", "man.csb", "dressup.csb", "show_UI.csb"};

// clang-format off
const std::array<StageRow, 11> kRows = {{
    // type               bar        next             reset                built  bar at once  music      background            ads                              effects              create        onLeave  scenes
    {SCENE_LOGO,          kNoBar,    {},              {},                  false, false,       nullptr,   nullptr,              {AD_NONE, AD_NONE},              FX_NONE,             createLogo,        nullptr, {}},
    {SCENE_HOME,          kNoBar,    {},              {},                  true,  false,       "bg1.mp3", nullptr,              {AD_HIDE_BANNER, AD_NONE},       FX_XING | FX_CAIDAI, createHome,   nullptr, kHomeScenes},
    {SCENE_STREET,        kMenuOnly, {},              SCENE_STREET,        true,  false,       "bg.mp3",  nullptr,              {AD_HIDE_BANNER, AD_CHARTBOOST}, FX_NONE,             createStreet, nullptr, kStreetScenes},
    {SCENE_HAIRMASK1,     kWithNext, SCENE_HAIRMASK2, SCENE_HAIRMASK1,     true,  false,       nullptr,   "back_mask1.jpg",     {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_NONE,             createHairWash, nullptr, kHairWashScenes},
    {SCENE_HAIRMASK2,     kWithExit, {},              SCENE_HAIRMASK2,     true,  false,       nullptr,   "back_mask2.jpg",     {AD_SHOW_BANNER, AD_NONE},       FX_NONE,             createHairStyle,      nullptr, kHairStyleScenes},
    {SCENE_MASK,          kWithNext, SCENE_MAKEUP,    SCENE_MASK,          true,  false,       nullptr,   "back_mask.jpg",      {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_XING,             createMask,   nullptr, kMaskScenes},
    {SCENE_MAKEUP,        kWithExit, {},              SCENE_MAKEUP,        true,  true,        nullptr,   "back_mask.jpg",      {AD_SHOW_BANNER, AD_ADMOB},      FX_XING,             createMakeUp, leaveMakeUp, kMakeUpScenes},
    {SCENE_DRESSUP,       kWithExit, {},              SCENE_DRESSUP,       true,  false,       nullptr,   "back_dressup.jpg",   {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_XING,             createDressUp, nullptr, kDressUpScenes},
    {SCENE_FRIENDDRESSUP, kMenuOnly, {},              SCENE_FRIENDDRESSUP, true,  false,       nullptr,   "back_friend.jpg",    {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_XING,             createFriendDressUp, nullptr, kFriendScenes},
    {SCENE_MANDRESSUP,    kWithExit, {},              SCENE_MANDRESSUP,    true,  false,       nullptr,   "background_man.jpg", {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_XING,             createManDressUp, nullptr, kManScenes},
    {SCENE_SHOW,          kWithExit, {},              SCENE_SHOW,          true,  false,       "bg1.mp3", "back_dressup.jpg",   {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_MEIGUI,           createShow,   nullptr, kShowScenes},
}};
// clang-format on

}  // namespace

// A view of the table, not a copy: kRows has static storage, so the span and pointers into it stay
// valid while the program runs. The array's size is written out as 11. A twelfth row does not
// compile until it is raised, and a size set too high would add an empty row at the end.
std::span<const StageRow> stageRows() { return kRows; }

}  // namespace game
