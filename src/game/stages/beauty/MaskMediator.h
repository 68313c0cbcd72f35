#pragma once
// The facial mask stage: the bride's face close up, with the salon tools on a
// six-page panel below it (MaskButtonMediator). The face holds every effect:
// the painted mask layer ("mianmo"), closed eyes counted over the tools that
// hold them shut, eye pads that clear 2 s after the last, the lemon eye mask,
// the nose strip with its blinking hints, freckles, acne spots and their marks,
// stray brow hairs, and the bride's current hairstyle. It takes no touches.
//
// Scene file "mask.csb" (all direct children of its root): "mianmo", "yanpi",
// "girl" with "yanxian_", "yanmo"*, "bigyanmo"*, "yandai", "bitie"*,
// "bitie_bg"*, "heitou", "queban"*, "fenci"*, "fencibg"*, "zamei"*, "hair"
// (* = several nodes of that name, all of them take part).

#include <set>
#include <string>
#include <vector>

#include "game/core/GameMediator.h"

namespace platform {
class Sprite;
}

namespace game {

class MaskButtonMediator;

class MaskMediator : public GameMediator {
public:
    static constexpr int kPageCount = 6;
    static constexpr int kHairTag = 100;
    static constexpr uint8_t kPlaceEmpty = 1;  // opacity of an empty pad, mask or strip place
    static constexpr uint8_t kPlaceOn = 255;
    static constexpr float kPadsClearDelay = 2.0f;
    static constexpr float kStripOffDelay = 3.0f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFreckleFadeSeconds = 2.0f;
    static constexpr float kBigMaskDrop = 100;  // design units the lemon mask slides down
    static constexpr const char* kBlankMask = "mask1_kongbai_mask.png";

    static MaskMediator* create();

    // How many tool actions hold the bride's eyes closed.
    virtual int getYanPiVisNum() const { return yanPiVisNum_; }
    virtual void setYanPiVisNum(int count) { yanPiVisNum_ = count; }

    // Builds the stage; the face takes no touches, they all go to its panel.
    void onEnter() override;
    // The next visit starts with a blank mask layer.
    void onExit() override;

    void onRun() override;
    // Shows the hairstyle GameData holds in "hair" (tag 100).
    void addHair();
    // Counts an eyes-closed request up (true) or down (false, never below 0) and shows the
    // eyelids or the eyeliner accordingly.
    void setYanPiVisible(bool closed);

    // --- small eye pads: true when a pad was put on at `point` (world)
    bool decodeYanMo(const platform::Vec2& point);
    // Every pad that is on fades out in 0.5 s; the pending 2 s clear is dropped.
    void clearYanMo();
    void clearYanMoCallBack(platform::Node* pad);

    // --- the big lemon eye mask
    bool decodeBigYanMo(const platform::Vec2& point);
    // A mask that is on slides 100 units down in 0.5 s and then goes.
    void clearBigYanMo();
    void clearBigYanMoCallBack(platform::Node* mask);

    // --- the nose strip: true when a strip was put on at `point`; it comes off 3 s later
    bool decodeBiTie(const platform::Vec2& point);
    // Starts (true) or stops (false) the blinking of the strip's outline hints.
    void decodeBiTieBgVisible(bool visible);
    // Every strip that is on fades off, taking the blackheads with it.
    void clearBiTie();

    // Foundation fades one freckle under `point` in 2 s.
    void decodeQueBan(const platform::Vec2& point);
    // The acne tool takes one spot near `point`; `tool` (the drop icon) gives a jolt.
    void decodeFenCi(const platform::Vec2& point, platform::Node* tool);
    // The cotton swab wipes a mark near `point` whose spot is gone.
    void decodeFenCiBg(const platform::Vec2& point, platform::Node* tool);
    // The tweezers pluck one stray brow hair near `point`.
    void decodeZaMei(const platform::Vec2& point, platform::Node* tool);
    // The painted mask layer back to blank.
    void clearMianMo();

    // The mask layer sprite, or null when the scene file did not load.
    platform::Sprite* getMianMo() const;
    MaskButtonMediator* getButtonPanel() const { return panel_; }
    // Every direct child of the scene root with that name, in child order.
    std::vector<platform::Node*> nodesNamed(const std::string& name) const;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    MaskMediator() = default;

    platform::Node* sceneNode(const std::string& name) const;
    // All pads put on: the bags go and the last pad's hold ends at once, the pads clear 2 s later.
    void onAllPadsOn(platform::Node* lastPad);
    bool allPadsOn() const;
    static void jolt(platform::Node* tool);
    static void wiggle(platform::Node* tool);
    static bool isFading(const platform::Node* node);
    static void fadeTo(platform::Node* node, float seconds, uint8_t opacity);

    int yanPiVisNum_ = 0;
    MaskButtonMediator* panel_ = nullptr;  // a child of the face
    // The pads whose closing of the eyes has not been undone yet (scene nodes of the face).
    std::set<platform::Node*> padsHoldingEyes_;
};

}  // namespace game
