#pragma once
// The wedding show's two pickers in the lower right corner ("show_UI.csb"):
// "renwuBtn" opens and closes the figure picker "renwubg" (the bride alone,
// with the groom, with the bridesmaid), "bgBtn" the background picker "bgbg"
// (park, seaside, cruise ship, church, castle). A picker unfolds leftwards in
// 0.5 s while its options fade in one after the other; closing fades them out
// one after the other, then folds it. A button press while its picker folds or
// unfolds is ignored.
//
// Each option ("renwu_1".."renwu_3", "bg_1".."bg_5") is two nodes of one name:
// tag 1 its normal look, tag 2 its selected look. A closed picker's options are
// transparent, so no touch ever reaches them. The callback node is the show
// (ShowMediator), whose figures and backgrounds the choices show and hide.

#include "game/core/GameMediator.h"

namespace game {

class ShowButtonMediator : public GameMediator {
public:
    static constexpr float kUnfoldSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFadeStepSeconds = 0.5f;  // between one option's fade and the next
    static constexpr int kFigureCount = 3;
    static constexpr int kBackgroundCount = 5;
    static constexpr const char* kSound = "buttondown.mp3";

    // Figure choice 1, background choice 1, both pickers closed.
    static ShowButtonMediator* create();

    // Loads the pickers (bottom right, small scale), closed, then applies both choices.
    void onRun() override;

    // 1 the bride alone, 2 with the groom, 3 with the bridesmaid.
    virtual int getRenwuNum() const { return renwuNum_; }
    virtual void setRenwuNum(int num) { renwuNum_ = num; }
    // 1 park, 2 seaside, 3 cruise ship, 4 church, 5 castle.
    virtual int getBgNum() const { return bgNum_; }
    virtual void setBgNum(int num) { bgNum_ = num; }

    // The figure choice: its option's selected look, the chosen figure shown; plays the sound.
    void decodeRenwu();
    // The background choice: its option's selected look, only its background shown; plays the sound.
    void decodeBg();
    // Opening and closing the pickers (each plays the sound).
    void onStartRenWu();
    void onEndRenWu();
    void onStartBg();
    void onEndBg();

    // The buttons, then the options of either picker; a touch on neither passes to the figures.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    platform::Node* getRenwuPanel() const;
    platform::Node* getBgPanel() const;

protected:
    ShowButtonMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    // One picker: its panel, the prefix of its options' names and their count.
    struct Picker {
        const char* panel;
        const char* option;
        int count;
    };
    static const Picker kRenwu;
    static const Picker kBg;

    // Shows the selected look of option `chosen` and the normal look of the others.
    void showLooks(const Picker& picker, int chosen);
    // Opens the picker (it unfolds, its options fade in one by one) or closes it (they fade out
    // one by one, then it folds).
    void movePicker(const Picker& picker, bool open);
    // A press on the button of a picker: opens it when closed, closes it when open; false (the
    // press is ignored) while it folds or unfolds.
    bool togglePicker(const Picker& picker, void (ShowButtonMediator::*open)(),
                      void (ShowButtonMediator::*close)());
    // The number of the normal-look option under the touch, or 0.
    int optionUnder(const Picker& picker, platform::Touch* touch) const;
    // Whether the touch lands on the shown part of an open or moving picker.
    bool onPicker(const Picker& picker, platform::Touch* touch) const;

    int renwuNum_ = 1;
    int bgNum_ = 1;
};

}  // namespace game
