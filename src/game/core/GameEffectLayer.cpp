#include "game/core/GameEffectLayer.h"

#include <algorithm>

#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameReset.h"
#include "platform/actions/Actions.h"
#include "platform/app/Director.h"
#include "platform/image/Texture.h"  // before ParticleSystem.h, which needs it complete
#include "platform/input/Touch.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {
constexpr float kIconReturnSeconds = 0.1f;
// Before the button bar's −1, so that nothing of the game sees a touch while the scene is locked.
constexpr int kLockPriority = -2;
}  // namespace

GameEffectLayer* GameEffectLayer::getInstance() {
    static GameEffectLayer* instance = [] {
        auto* layer = new GameEffectLayer();
        layer->init();
        GameReset::addLayer(layer);
        GameReset::add([layer] { layer->drags_.clear(); });
        return layer;
    }();
    return instance;
}

void GameEffectLayer::onEnter() {
    platform::Layer::onEnter();
    if (lockListener_ && lockListener_->isRegistered()) return;
    lockListener_ = platform::EventListenerTouchOneByOne::create();
    lockListener_->setSwallowTouches(true);
    lockListener_->onTouchBegan = [this](platform::Touch*, platform::Event*) { return onLockTouchBegan(); };
    // A fixed priority does not tie the listener to the layer's place in the scene graph, so
    // onExit removes it explicitly.
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(
        lockListener_.get(), kLockPriority);
}

void GameEffectLayer::onExit() {
    if (lockListener_) {
        platform::Director::getInstance().getEventDispatcher().removeEventListener(lockListener_.get());
        lockListener_.reset();
    }
    platform::Layer::onExit();
}

bool GameEffectLayer::onLockTouchBegan() { return GameData::getInstance()->getIsLockScene(); }

void GameEffectLayer::onListTouchBegin(const std::string& file, platform::Touch* touch) {
    // An icon still flying back keeps its own action and removes itself. Clearing first also means
    // that a failed load leaves null, so the later move and end calls do nothing.
    dragIcon_ = nullptr;
    platform::Sprite* icon = platform::Sprite::create(file);
    if (!icon || !touch) return;
    addChild(icon);
    icon->setPosition(touch->getLocation());
    icon->setScale(GameOther::getWindowHeightScale());
    // The first move shows it, so a tap without a move shows no icon.
    icon->setVisible(false);
    dragIcon_ = icon;
}

void GameEffectLayer::onListTouchMoved(platform::Touch* touch) {
    if (!dragIcon_ || !touch) return;
    dragIcon_->setPosition(touch->getLocation());
    dragIcon_->setVisible(true);
}

void GameEffectLayer::onListTouchEnd(Node* /*target*/, const Vec2& position) {
    if (!dragIcon_) return;
    dragIcon_->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kIconReturnSeconds, position),
         platform::CallFuncN::create([this](Node* icon) { onListTouchEndCallBacl(icon); })}));
}

void GameEffectLayer::onListTouchEndCallBacl(Node* icon) {
    // Only forget the icon if a newer drag has not replaced it meanwhile.
    if (icon == dragIcon_) dragIcon_ = nullptr;
    if (icon) icon->removeFromParent();
}

void GameEffectLayer::removeAllChildrenWithCleanup(bool cleanup) {
    // These pointers would dangle once the children are freed, so they are dropped first.
    dragIcon_ = nullptr;
    particles_.clear();
    platform::Layer::removeAllChildrenWithCleanup(cleanup);
}

void GameEffectLayer::addDrag(DragOwner* owner) {
    if (owner && std::find(drags_.begin(), drags_.end(), owner) == drags_.end()) drags_.push_back(owner);
}

void GameEffectLayer::removeDrag(DragOwner* owner) { std::erase(drags_, owner); }

void GameEffectLayer::cutDrags() {
    // Each cut unregisters its owner, and an end hook may end another drag: always take the first.
    for (std::size_t guard = drags_.size(); !drags_.empty() && guard > 0; --guard) {
        DragOwner* owner = drags_.front();
        owner->onDragCut();
        // Covers a hook that has not unregistered its owner. Only the pointer value is compared,
        // so the owner may already be destroyed.
        removeDrag(owner);
    }
    drags_.clear();
}

void GameEffectLayer::onStageLeave() {
    // Comes before the children go, so that end hooks can still reach their particles and the
    // icon.
    cutDrags();
    removeAllChildrenWithCleanup(true);
}

void GameEffectLayer::addParticleEffect(const std::string& file, Node* owner, const Vec2& position) {
    platform::ParticleSystem* system = platform::ParticleSystem::create(file);
    if (!system) return;  // the loader has logged the file
    addChild(system, -1);
    system->setPosition(position);
    // Must not be zero, as the sizes below are divided by it. With 0.5, a start size of 40 becomes
    // 80 and is drawn at 40 again.
    const float small = GameOther::getWindowSmallScale();
    system->setScale(small);
    // Single particles keep their authored size; only the spread follows the window.
    system->setStartSize(system->getStartSize() / small);
    system->setStartSizeVar(system->getStartSizeVar() / small);
    // The owner serves only as a key and is not followed. A second system for the same owner gets
    // its own entry, which is reached once the first has been removed.
    particles_.push_back({owner, system});
}

std::vector<EFFECTPARTICLE>::iterator GameEffectLayer::findParticle(Node* owner) {
    return std::find_if(particles_.begin(), particles_.end(),
                        [owner](const EFFECTPARTICLE& entry) { return entry.owner == owner; });
}

void GameEffectLayer::moveParticleEffect(Node* owner, const Vec2& position) {
    auto entry = findParticle(owner);
    if (entry != particles_.end()) entry->particle->setPosition(position);
}

void GameEffectLayer::removeParticleEffect(Node* owner) {
    auto entry = findParticle(owner);
    if (entry == particles_.end()) return;
    // Its particles finish their flight; then it goes, or every drag of a tool would leave one here.
    entry->particle->stopSystem();
    entry->particle->setAutoRemoveOnFinish(true);
    particles_.erase(entry);
}

}  // namespace game
