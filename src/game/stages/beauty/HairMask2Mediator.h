#pragma once
// Hair styling: the figure on stage follows the tool panel's page. Page 0 the
// small figure ("littleGitl"), whose hair gets a treatment, a rinse and a
// heated cap that steams while the scene is locked; page 1 the bride's own
// hair ("inithair"), dried from wet by the dryer (stray strands spring up 5 s
// later and are cut by the scissors) and straightened once fully dry; page 2
// the bride wearing the magazine's hairstyle ("hair"), which the dye changes
// once (number + 10). The hairstyle number lives in GameData.

#include "game/core/GameMediator.h"
#include "platform/base/RefPtr.h"

namespace platform {
class ParticleSystem;
class Sprite;
}  // namespace platform

namespace game {

class HairMask2ButtonMediator;
class HairZaZhiMediator;

class HairMask2Mediator : public GameMediator {
public:
    // The small figure's paint layer blank, the paint engine's working copy of it.
    static constexpr const char* kBlankLayer = "shabow_touming_mask.png";
    static constexpr int kHairTag = 100;  // the hairstyle sprite that can still be dyed
    static constexpr int kDyeOffset = 10;
    static constexpr float kCapMoveSeconds = 0.5f;
    static constexpr float kHairChangeSeconds = 5.0f;  // wet to dry, dry to straight, dye
    static constexpr float kStrandsDelaySeconds = 5.0f;

    static HairMask2Mediator* create();

    // Builds the stage, then only the node's own entry (no touch listener).
    void onEnter() override;
    // Ends a drag under way, closes an open magazine and releases the scene lock: nothing of the
    // stage may outlive it.
    void onExit() override;

    void onRun() override;
    // Shows the hairstyle of GameData on "hair" (tag 100), flashing grey to white.
    void addHair();
    // Shows the figure of panel page 0, 1 or 2 (any other page: none).
    void decodeHair(int page);
    // Puts the small figure's paint layer back to its blank picture.
    void clearLittleHair();

    // --- tools; points are world points
    // Wet hair under the point dries over 5 s; in any case the strands show 5 s later.
    void decodeChuiFengJi(const platform::Vec2& point);
    void decodeChuiJiaEnd();
    // Fully dry hair under the point straightens over 5 s.
    void decodeZhiBanJia(const platform::Vec2& point);
    // Cuts every whole strand near the point; the scissors snip.
    void decodeZaFa(platform::Sprite* scissors, const platform::Vec2& point);
    void decodeZaFaVisible(bool visible);
    // Dyes the hairstyle under the point, once.
    void decodeRanFa(const platform::Vec2& point);
    void addRanFaHead();
    void removeRanFaHead();
    // The heated cap comes down over the small figure, steams, and goes up again; the scene is
    // locked meanwhile.
    void decodeDianReMao();
    void addDianReMaoEffect();
    void remoceDianreMaoEffectPar();
    // Opens the hairstyle magazine over the stage.
    void addZaZhi();

    HairMask2ButtonMediator* getPanel() const { return panel_; }
    const platform::Vec2& getCapHome() const { return capHome_; }
    platform::ParticleSystem* getSteam() const { return steam_; }
    HairZaZhiMediator* getZaZhi() const { return magazine_.get(); }
    platform::Node* getLittleGirl() const;
    platform::Sprite* getLittleHairLayer() const;
    platform::Sprite* getCap() const;
    platform::Node* getInitHair() const;
    platform::Node* getHairHolder() const;
    platform::Sprite* getHairLook(const char* name) const;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    HairMask2Mediator() = default;

    platform::Node* child(const char* name) const;
    // The window's top edge, as a y in the cap's parent's space.
    float capTopY() const;
    // From one look of the bride's own hair to the next, when `from` is whole and under the point.
    void changeLook(const char* from, const char* to, const platform::Vec2& point);
    void closeZaZhi();

    HairMask2ButtonMediator* panel_ = nullptr;  // a child
    platform::Vec2 capHome_;
    platform::ParticleSystem* steam_ = nullptr;     // a child of the cap's parent while it steams
    platform::RefPtr<HairZaZhiMediator> magazine_;  // on the overlay layer while open
};

}  // namespace game
