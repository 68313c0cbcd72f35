#pragma once
// The facial mask stage's tool panel ("mask_UI.csb", six pages). Each tool acts
// where its tip passes: three masks painted onto the mask layer, three showers
// rinsing it off, a steamer and a brush that only spray, foundation on the
// freckles, the acne tool and the cotton swab, tweezers, eye pads, the lemon
// eye mask and the nose strip. Every effect on the face goes through the face
// (the callback node, a MaskMediator).

#include "game/toolkit/ButtonMediator.h"
#include "game/toolkit/ToolTable.h"

namespace game {

class MaskMediator;

class MaskButtonMediator : public ButtonMediator {
public:
    static constexpr int kBrushRadius = 40;

    // The panel's tools, a row each.
    static std::span<const ToolRow<MaskButtonMediator>> tools();

    static MaskButtonMediator* create();

    void onRun() override;

    // A page change clears the pads, the lemon mask and the painted mask.
    void onVirtualPage() override;
    void onVirtualDropBegin(platform::Touch* touch) override;
    void onVirtualDropMove(platform::Touch* touch) override;
    void onVirtualDropEnd(platform::Touch* touch) override;

private:
    static const ToolRow<MaskButtonMediator> kTools[];
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    MaskButtonMediator() = default;

    MaskMediator* face() const;
    // The row of the dragged tool, or null.
    const ToolRow<MaskButtonMediator>* tool() const;
    using Row = ToolRow<MaskButtonMediator>;
    // A mask's row: it paints the blank layer from `picture`, upright under the finger or leaning
    // with its tip; the eyes stay closed while it is on the face.
    template <const char* picture>
    static void beginMaskWith(MaskButtonMediator& panel, const platform::Vec2& at) {
        panel.beginMask(picture, at);
    }
    static Row mask(const char* name, bool leans, Row::Step begin);
    // A shower's row: it rinses the mask layer (and, `lemon`, the lemon mask off), eyes closed.
    template <bool lemon>
    static void beginShowerWith(MaskButtonMediator& panel, const platform::Vec2& at) {
        panel.beginShower(at, lemon);
    }
    static Row shower(const char* name, Row::Step begin);
    void beginMask(const char* picture, const platform::Vec2& at);
    void beginShower(const platform::Vec2& at, bool lemon);
    void endShower();
    // The eyes close while a mask or the shower is on the face.
    void closeEyes(bool closed);
    // A pad, the lemon mask or the strip laid where the finger is, if the face takes it there: the
    // floating one then disappears.
    void layOn(bool (MaskMediator::*place)(const platform::Vec2&), const platform::Vec2& at);
    // The face's mask layer, or null.
    platform::Sprite* maskLayer() const;

    // --- tip points of the tilted tools, from the finger at `t` and the drop icon's size and scale
    // (the masks and the brush's first point use ToolTip::tiltedLeftTip)
    platform::Vec2 swabTip(const platform::Vec2& t) const;
    platform::Vec2 tweezersTip(const platform::Vec2& t) const;
    platform::Vec2 brushTip(const platform::Vec2& t) const;
};

}  // namespace game
