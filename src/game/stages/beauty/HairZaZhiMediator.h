#pragma once
// The hairstyle magazine over hair styling: it flips open in four frames,
// shows five double pages of two model heads (hairstyles 2·page − 1 and
// 2·page), leafs with arrows that wrap both ways, and flips shut. Tapping a
// model wears that hairstyle (GameData, then the stage's addHair) and closes
// it; tapping outside its outline closes it without a choice. It takes every
// touch while shown; once closing it does nothing else.

#include "game/core/GameMediator.h"

namespace game {

class HairZaZhiMediator : public GameMediator {
public:
    static constexpr int kPages = 5;
    static constexpr float kFrameSeconds = 0.2f;
    static constexpr float kPulseSeconds = 0.5f;

    // Page 0 until it opens; swallows the touches it takes.
    static HairZaZhiMediator* create();

    // Loads "zazhi.csb", flips it open on page 1 and sets the arrows pulsing.
    void onRun() override;
    // The opening frames: 1, 2, 3 for 0.2 s each, then 4 stays and the content shows at 0.8 s.
    void onStart();
    // The same frames backwards, then the dialog goes (at 0.8 s). Runs once.
    void onEnd();
    // The two hairstyles of the current page.
    void onPage();

    // Claims every touch; picks the arrow or model under it, or closes when it is outside the outline.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    // Acts on what the touch began on, wherever the finger lifts.
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    // Forgets what the touch began on, so that the next release does not act on it.
    void onTouchCancelled(platform::Touch* touch, platform::Event* event) override;

    int getPage() const { return page_; }
    bool isClosing() const { return closing_; }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    HairZaZhiMediator() = default;

    platform::Node* child(const char* name) const;
    platform::Node* content(const char* name) const;
    // Shows one frame of the flip from `showAt` (0: at once) and hides it again at `hideAt`
    // (negative: it stays).
    void playFrame(platform::Node* frame, float showAt, float hideAt);
    void choose(int hairNum);
    void removeThis();

    int page_ = 0;
    bool closing_ = false;
};

}  // namespace game
