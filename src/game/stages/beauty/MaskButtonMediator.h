#pragma once
// The facial mask stage's tool panel ("mask_UI.csb", six pages). Each tool acts
// where its tip passes: three masks painted onto the mask layer, three showers
// rinsing it off, a steamer and a brush that only spray, foundation on the
// freckles, the acne tool and the cotton swab, tweezers, eye pads, the lemon
// eye mask and the nose strip. Every effect on the face goes through the face
// (the callback node, a MaskMediator).

#include "game/toolkit/ButtonMediator.h"

namespace game {

class MaskMediator;

class MaskButtonMediator : public ButtonMediator {
public:
    static constexpr int kBrushRadius = 40;

    // What a tool of the panel is, by its node name.
    enum class Tool {
        NONE,
        MASK,
        SHOWER,
        STEAMER,
        FOUNDATION,
        BRUSH,
        ACNE,
        SWAB,
        TWEEZERS,
        PAD,
        BIG_PAD,
        STRIP
    };
    static Tool toolOf(const std::string& name);

    static MaskButtonMediator* create();

    void onRun() override;

    // A page change clears the pads, the lemon mask and the painted mask.
    void onVirtualPage() override;
    void onVirtualDropBegin(platform::Touch* touch) override;
    void onVirtualDropMove(platform::Touch* touch) override;
    void onVirtualDropEnd(platform::Touch* touch) override;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    MaskButtonMediator() = default;

    MaskMediator* face() const;
    // The dragged tool's node name ("" when none).
    std::string toolName() const;
    void beginMask(const std::string& name, const platform::Vec2& at);
    void beginShower(const std::string& name, const platform::Vec2& at);
    // The face's mask layer, or null.
    platform::Sprite* maskLayer() const;

    // --- tip points of the tilted tools, from the finger at `t` and the drop icon's size and scale
    // (the masks and the brush's first point use ToolTip::tiltedLeftTip)
    platform::Vec2 swabTip(const platform::Vec2& t) const;
    platform::Vec2 tweezersTip(const platform::Vec2& t) const;
    platform::Vec2 brushTip(const platform::Vec2& t) const;
};

}  // namespace game
