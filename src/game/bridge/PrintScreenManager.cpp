/*
 * Draws the background and stage layers into a kept render texture, then writes it to a file and
 * has the Java side store or mail it after a short delay. printScreen starts a new snapshot by
 * clearing the saved flag; the first save or e-mail sets it, and later presses only repeat the
 * hand-over. The delay runs as an action on the running scene, so without a scene nothing is
 * handed over.
 */
#include "game/bridge/PrintScreenManager.h"

#include <string>

#include "game/core/GameBgLayer.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameOther.h"
#include "game/core/GameReset.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/Sequence.h"
#include "platform/app/Director.h"
#include "platform/base/Log.h"
#include "platform/java/JavaBridge.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"

namespace game {

using platform::JavaBridge;

namespace {
constexpr float kHandOverSeconds = 0.2f;
}  // namespace

PrintScreenManager* PrintScreenManager::getInstance() {
    static PrintScreenManager* instance = [] {
        auto* manager = new PrintScreenManager();
        // Registered inside the static's initialiser, so it happens once. The reset drops the
        // texture but keeps the manager, so pointers to it stay valid.
        GameReset::add([manager] {
            manager->render_.reset();
            manager->isSaved_ = false;
            manager->mode_ = MODE_SAVE;
        });
        return manager;
    }();
    return instance;
}

platform::RenderTexture* PrintScreenManager::renderTexture() {
    const platform::Size window = GameOther::getWindowSize();
    // Truncated because the texture is created with whole sizes: a 1024.5 wide window wants 1024,
    // and comparing the raw width would rebuild the texture on every call.
    const platform::Size wanted(static_cast<float>(static_cast<int>(window.width)),
                                static_cast<float>(static_cast<int>(window.height)));
    // The window may change size between snapshots.
    if (!render_ || !render_->getTexture() || render_->getTexture()->getContentSize() != wanted) {
        // Replacing the texture drops the old reference, so callers should not keep a pointer from
        // an earlier printScreen.
        render_ =
            platform::RenderTexture::create(static_cast<int>(wanted.width), static_cast<int>(wanted.height));
    }
    return render_.get();
}

platform::RenderTexture* PrintScreenManager::printScreen() {
    isSaved_ = false;
    platform::RenderTexture* render = renderTexture();
    if (!render) return nullptr;
    render->begin();
    render->drawNode(GameBgLayer::getInstance());
    render->drawNode(GameCoreLayer::getInstance());
    render->end();
    return render;
}

void PrintScreenManager::savePrintScreen() {
    mode_ = MODE_SAVE;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    mode_ = MODE_EMAIL;
    beginSavePrintScreen();
}

void PrintScreenManager::beginSavePrintScreen() {
    // After one snapshot, save followed by e-mail writes the file once; the second press finds
    // isSaved_ set.
    if (!isSaved_ && render_) {
        std::string path =
            JavaBridge::getInstance().callStaticStringMethod(JavaBridge::kUtilityClass, "getSDPictures");
        if (path.empty()) {
            platform::log("PHOTO: no picture path from the Java side");
        } else {
            render_->saveToFile(path);
        }
    }
    platform::Scene* scene = platform::Director::getInstance().getRunningScene();
    if (scene) {
        // Each press hands over with its own mode: e-mail and then save within 0.2 s send both.
        const Mode mode = mode_;
        scene->runAction(platform::Sequence::create(
            {platform::DelayTime::create(kHandOverSeconds),
             platform::CallFunc::create([this, mode] { savePrintScreening(mode); })}));
    }
    isSaved_ = true;
}

// Uses the mode of the latest press, unlike the delayed action, which carries its own copy.
void PrintScreenManager::savePrintScreening() { savePrintScreening(mode_); }

void PrintScreenManager::savePrintScreening(Mode mode) {
    const char* method = mode == MODE_SAVE ? "savePrintScreen" : "sendEmailPrintScreen";
    JavaBridge::getInstance().callStaticVoidMethod(JavaBridge::kUtilityClass, method);
}

}  // namespace game
