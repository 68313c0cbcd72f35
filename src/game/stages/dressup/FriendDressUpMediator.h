#pragma once
// The bridesmaid stage: the friend who phoned in a wish (GameData's task:
// 1 church, 2 seaside, 3 shopping) is dressed from her wardrobe, then the
// pulsing show button brings the bride in. The two talk in speech bubbles, one
// line every 3 s; at the third line the outfit is judged against the wish, and
// 2 s after the last line the verdict panel (TaskFlagMediator) comes up and
// the task is used up.
//
// Stage states: dressing (buttons and list, the bridesmaid takes no touch) →
// show (bride walks in, both can be dragged by their bodies, dialogue ticking)
// → verdict panel → gift box or street. The dialogue runs on this controller's
// own timers: a stage that goes (home, reset, any change of stage) takes them
// along, raises no verdict and leaves the task pending.
//
// SHOW MODE, for the wedding show: the bridesmaid alone, in her outfit from
// GameData, dragged by her body. No buttons, no list, no show button, no bride,
// no dialogue:
//
//     FriendDressUpMediator* friendGirl = FriendDressUpMediator::create();
//     friendGirl->setIsShow(true);          // before it enters the scene
//     parent->addChild(friendGirl);         // builds itself on entering: "friend.csb"
//                                           // (bottom, big scale), outfit 18,16,21,20,17,19,
//                                           // speech bubble hidden
//     friendGirl->setPositionX(x);          // moves the whole figure
//     friendGirl->setVisible(false);        // hidden: takes no touch
//     friendGirl->getGirl();                // "girl" (null before it entered)
//     friendGirl->getBubble();              // "girl" → "duihua"
//
// A touch on her "girl" while the controller is visible is claimed and drags
// her; every other touch passes to the controllers below.

#include <optional>
#include <span>
#include <string>

#include "game/stages/dressup/FigureStageMediator.h"

namespace platform {
class MenuItemImage;
class Ref;
}  // namespace platform

namespace game {

class DressUpMediator;

class FriendDressUpMediator : public FigureStageMediator {
public:
    static constexpr const char* kShowButton = "show_friend.png";
    static constexpr float kTickSeconds = 3.0f;          // one line of the dialogue
    static constexpr float kVerdictDelaySeconds = 2.0f;  // the last line, then the verdict
    static constexpr float kWalkInSeconds = 0.5f;        // the bride, and the panels leaving
    static constexpr float kBrideX = 250;                // where the bride stops (small scale), or as
                                                         // near as keeps both in the window (FigureFit)
    static constexpr int kPassScore = 60;                // a task is met from this score up

    static FriendDressUpMediator* create();

    // Stops the dialogue and a pending verdict: a stage left early leaves its task pending.
    void onExit() override;
    // The bridesmaid in her outfit; unless in show mode also the panels and the show button.
    void onRun() override;

    // The show button: panels out of the window, the bride walks in, the dialogue starts. Once.
    void onShow(platform::Ref* sender);
    // One line of the wish dialogue (the 3 s timer's step).
    void update(float dt) override;
    // Whether the bridesmaid's outfit meets the task in GameData (its score is above 59).
    bool decodeTaskSuccess() const;
    // The score of the bridesmaid's outfit from GameData for `task` (0 for no task).
    static int decodeTaskScore(int task);
    // Stops the dialogue and shows the verdict panel (the judgement made at the third line), then
    // clears the task. Once; nothing while the stage is being changed.
    void addTaskFlag();

    // "girl" → "duihua", her speech bubble (null before she entered).
    platform::Node* getBubble() const;
    DressUpMediator* getBride() const { return bride_; }
    platform::MenuItemImage* getShowButton() const { return showButton_; }
    int getTickCount() const { return tickCount_; }
    // Whether the dialogue timer (or the verdict after it) is pending.
    bool isDialogueRunning() const;

protected:
    FriendDressUpMediator() = default;
    std::span<const DropSquare> dropSquares() const override;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    void addShowButton();
    void movePanelsAway();
    void addBride();
    void stopDialogue();
    // The dialogue's last line is said: the verdict follows 2 s later.
    void scheduleVerdict();
    // Shows `line` with its bubble frame in `bubble`, where it can be read.
    void say(platform::Node* bubble, const char* frame, const std::string& line);
    // Moves a shown bubble into the window, clear of the bar's corner buttons.
    void fitBubble(platform::Node* bubble);
    // The line of the task's place: prefix + "church" / "seaside" / "shopping" + "_2"; "" for none.
    static std::string placeLine(const char* prefix, int task);

    platform::MenuItemImage* showButton_ = nullptr;  // children of the stage
    DressUpMediator* bride_ = nullptr;
    int tickCount_ = 0;
    std::optional<bool> verdict_;  // judged once, at the third line
    bool verdictShown_ = false;
};

}  // namespace game
