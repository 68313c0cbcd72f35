#pragma once
// The loading curtain: freezes a picture of the old screen, has the new stage's
// pictures decoded on a worker meanwhile (StagePictures), then in 0.2 s steps
// saves the painted face, empties the background and stage layers, trims the
// texture cache, builds the new stage and removes itself. It takes every touch
// while it is up, so no second stage change can start.
//
// Where files arrive in packages (the web page), the build waits until the stage's package
// is in, a row of dots on the curtain showing the download. Where no worker decodes ahead
// (the web page has no threads), the curtain's frames decode the new stage's pictures
// themselves and have the renderer upload them, a few milliseconds of each frame, so that
// no frame of the change is long.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/app/SceneType.h"
#include "game/core/GameMediator.h"

namespace game {

class GameLoader : public GameMediator {
public:
    static GameLoader* create();

    // true: full curtain with a picture of the old screen; false: quick swap (from the logo).
    virtual bool getIsLogo() const { return isLogo_; }
    virtual void setIsLogo(bool isLogo) { isLogo_ = isLogo; }

    // The stage to build; set before the loader enters the scene.
    void setLoaderType(SCENETYPE type) {
        loaderType_ = type;
        upcomingPictures_.reset();
    }
    SCENETYPE getLoaderType() const { return loaderType_; }

    // Runs the curtain sequence, then registers the (swallowing) touch listener.
    void onEnter() override;
    // Claims every touch.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    // --- the steps of the sequence
    // Runs the leave step of the stage on screen (the makeup stage stores its painted face).
    void saveFace();
    // Empties the background and stage layers.
    void removeOld();
    // Brings the texture cache within its budget, room left for the new stage's pictures, keeping the
    // reward-lock badge's picture loaded.
    void trimCache();
    // Builds the new stage: music, background, controller, button bar, ads, ambient effects.
    void addNew();
    // Takes the curtain down and shows the button bar again.
    void removeThis();

    // --- waiting for the new stage's files
    // The package a stage needs before it is built: the first one for the screens the page
    // starts with, every package for the others (AssetPackages).
    static const char* packageFor(SCENETYPE type);
    // The stage's package is in and each of its pictures that the curtain decodes itself is cached.
    bool isReadyToBuild() const;
    // Of the curtain's frames, at most this long decodes and uploads pictures (at least one a frame).
    static constexpr double kDecodeBudgetSeconds = 0.008;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    GameLoader() = default;
    // The frozen picture of the old screen and "loading.png" over it.
    void addCurtain();
    void runFullSequence();
    void runQuickSequence();
    // The new stage's pictures (StagePictures::of), read from its scene files once per change:
    // the prefetch and the trim both ask for them.
    const std::vector<std::string>& upcomingPictures();
    // Builds now when isReadyToBuild(), else once it is (the curtain showing the download's
    // progress meanwhile) and then takes the curtain down a step later by itself.
    void buildWhenReady();
    // The sequence's last step: takes the curtain down unless the build is still to come.
    void removeWhenBuilt();
    // One frame's share of decoding and uploading the new stage's pictures (only where nothing
    // decodes ahead).
    void decodeAhead();
    void followDownload();

    SCENETYPE loaderType_ = SCENE_LOGO;
    bool isLogo_ = true;
    std::optional<std::vector<std::string>> upcomingPictures_;
    bool decodesAhead_ = false;  // this curtain decodes the pictures itself
    std::size_t decoded_ = 0;    // of upcomingPictures()
    bool built_ = false;         // in the sequence's own time, not late
    platform::Node* progress_ = nullptr;
};

}  // namespace game
