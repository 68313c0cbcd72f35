#pragma once
// The makeup stage: the bride's head ("makeup.csb") with the painted face
// layers, the paged tool panel at the bottom and the colour and item list on
// the right. When the stage is left the made-up face is captured into a render
// texture that GameData keeps for the stages that show the bride afterwards.

#include <string>

#include "game/core/DressType.h"
#include "game/stages/dressup/DressMediator.h"

namespace platform {
class Sprite;
}

namespace game {

class MakeUpButtonMediator;
class MakeUpListMediator;

class MakeUpMediator : public DressMediator {
public:
    static MakeUpMediator* create();

    // The painted face images, reloaded from their files when the stage is left.
    static constexpr const char* kBlankImages[] = {
        "blush_kongbai.png",          "blush1_kongbai.png",  "eye_shadow_kongbai.png", "mouth_kongbai.png",
        "yanxian_kongbai_makeup.png", "eyebrows_makeup.png", "brow_kongbai.png"};

    // The plain node's enter (the stage itself takes no touches), then the build, once.
    void onEnter() override;
    // Reloads the blank face images so that the next visit starts clean, then the plain exit.
    void onExit() override;
    // The head, the tool panel, the list panel, the worn items and the chosen colours' tools.
    void onRun() override;

    // Opens the list of `type`, or closes it when that list is open already.
    void addDressIcon(DRESSTYPE type);
    // Closes the list open, if any.
    void closeDressRect();
    // A colour chosen in the list brings its tool out (with a hop); any other item is redrawn on the head.
    void redrawDress(DRESSTYPE type) override;

    // Shows the panel's tool of the category's chosen colour and hides its others; with
    // `animate`, the tool shown hops and "jump.mp3" plays. Only lipstick, eye shadow, blush and
    // eyebrows have such tools.
    void decodeClickMask(DRESSTYPE type, bool animate);
    // Draws the face into a new render texture and hands it to GameData, which lets go of the
    // one captured before.
    void decodePrintScreenFace();

    // The face ("makeup.csb" → "face"), or null when the scene file did not load.
    platform::Node* getFace() const;
    // A painted layer of the face ("lipstick", "eye_shadow", "blush", "eyebrow", "browbrush").
    platform::Sprite* getFaceLayer(const std::string& name) const;
    MakeUpButtonMediator* getButtonPanel() const { return buttonPanel_; }
    MakeUpListMediator* getListPanel() const { return listPanel_; }

protected:
    MakeUpMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    MakeUpButtonMediator* buttonPanel_ = nullptr;  // children of the stage
    MakeUpListMediator* listPanel_ = nullptr;
    platform::Vec2 facePosition_;
};

}  // namespace game
