/*
 * Keeps the overlays, the dim background and the button bar's visibility in step. addUI and
 * removeUI switch only the bar, while addSUI and removeSUI switch the dim background as well, so
 * an overlay should be closed by the partner of the call that opened it.
 */
#include "game/core/GameUiLayer.h"

#include <vector>

#include "game/core/GameMediator.h"
#include "game/core/GameOther.h"
#include "game/core/GameReset.h"
#include "platform/scene/Sprite.h"

namespace game {

GameUiLayer* GameUiLayer::getInstance() {
    static GameUiLayer* instance = [] {
        auto* layer = new GameUiLayer();
        layer->init();
        // The reset holds a bare pointer to the layer, which works because the singleton is never
        // released here.
        GameReset::addLayer(layer);
        return layer;
    }();
    return instance;
}

void GameUiLayer::setButtonBarVisible(bool visible) {
    if (buttonBar_) buttonBar_->setVisible(visible);
}

void GameUiLayer::addUI(platform::Node* node) {
    setButtonBarVisible(false);
    if (node) addChild(node);
}

void GameUiLayer::removeUI(platform::Node* node) {
    setButtonBarVisible(true);
    if (node) node->removeFromParentSafely();
}

void GameUiLayer::addBg() {
    if (dimBackground_) return;
    platform::Sprite* dim = platform::Sprite::create("black_alpha.png");
    if (!dim) return;  // the texture cache has logged the picture
    addChild(dim);
    dim->setPosition(GameOther::getWindowCenter());
    // The picture is one pixel: scaling by the window size in pixels fills the window.
    const platform::Size window = GameOther::getWindowSize();
    dim->setScale(window.width, window.height);
    dimBackground_ = dim;
}

void GameUiLayer::removeBg() {
    if (!dimBackground_) return;
    dimBackground_->removeFromParent();
    dimBackground_ = nullptr;
}

void GameUiLayer::removeAllChildrenWithCleanup(bool cleanup) {
    // The dim background goes with the other children. A pointer left behind would make the next
    // addBg return early and removeBg touch a removed node.
    dimBackground_ = nullptr;
    platform::Layer::removeAllChildrenWithCleanup(cleanup);
}

void GameUiLayer::addSUI(platform::Node* node) {
    addBg();
    setButtonBarVisible(false);
    if (node) addChild(node);
}

void GameUiLayer::removeSUI(platform::Node* node) {
    removeBg();
    setButtonBarVisible(true);
    if (node) node->removeFromParentSafely();
}

bool GameUiLayer::offerBackKey() {
    // A copy: the one that takes the key may close itself.
    const std::vector<platform::Node*> overlays(getChildren().begin(), getChildren().end());
    // Later children lie on top, hence the reverse walk. Children that are not a GameMediator,
    // such as the dim sprite, fail the cast and are passed over, and the first taker ends the
    // search.
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        auto* dialog = dynamic_cast<GameMediator*>(*it);
        if (dialog && dialog->onBackKey()) return true;
    }
    return false;
}

}  // namespace game
