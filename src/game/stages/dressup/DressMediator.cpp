#include "game/stages/dressup/DressMediator.h"

#include <string>

#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "platform/actions/TintTo.h"
#include "platform/base/Log.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;
using platform::Sprite;

namespace {

// A picture file: prefix, the item number, suffix ("dress" 7 ".png").
struct PictureName {
    const char* prefix;
    const char* suffix;
    std::string of(int num) const { return prefix + std::to_string(num) + suffix; }
};

// One category on a figure: its slot under "girl" and picture, and the back slot if it has one.
struct FigureRow {
    DRESSTYPE type;
    const char* slot;
    PictureName front;
    const char* backSlot;
    PictureName back;
};

// The headwear's pictures start with "head_wear"; the bride's bag lives in "shouchi".
constexpr FigureRow kFigureRows[] = {
    {DT_HAIR, "hair", {"hair", "_dress.png"}, nullptr, {}},
    {DT_EARRING, "earring", {"earring", "_dress.png"}, nullptr, {}},
    {DT_NECKLACE, "necklace", {"necklace", "_dress.png"}, nullptr, {}},
    {DT_DRESS, "dress", {"dress", ".png"}, "dress_hou", {"dress_", ".png"}},
    {DT_HEADWEAR, "headwear", {"head_wear", "_dressup.png"}, nullptr, {}},
    {DT_SHOES, "shoes", {"shoes", "_dressup.png"}, nullptr, {}},
    {DT_BAO, "shouchi", {"bao", ".png"}, nullptr, {}},
    {DT_SHOUTAO, "shoutao", {"shoutao", "_dressup.png"}, nullptr, {}},
    {DT_TOUSHA, "tousha", {"tousha", "_dress.png"}, "tousha_hou", {"tousha_", "_dress.png"}},
    {DT_FRIEND_COAT, "coat", {"coat", "_friend.png"}, nullptr, {}},
    {DT_FRIEND_SHOES, "shoes", {"shoes", "_friend.png"}, nullptr, {}},
    {DT_FRIEND_BAG, "bag", {"bag", "_friend.png"}, nullptr, {}},
    {DT_FRIEND_SHOUCHI, "shouchi", {"shouchi", "_friend.png"}, nullptr, {}},
    {DT_FRIEND_PANTS, "pants", {"pants", "_friend.png"}, nullptr, {}},
    {DT_FRIEND_DRESS, "dress", {"dress", "_friend.png"}, nullptr, {}},
    {DT_MAN_SHOES, "shoes", {"shoes", "_man.png"}, nullptr, {}},
    {DT_MAN_COAT, "coat", {"coat", "_man.png"}, nullptr, {}},
    {DT_MAN_TIE, "tie", {"tie", "_man.png"}, nullptr, {}},
    {DT_MAN_PANTS, "pants", {"pants", "_man.png"}, nullptr, {}},
    {DT_MAN_WAITAO, "waitao", {"waitao", "_man.png"}, "waitao_hou", {"waitao_", "_man.png"}},
    {DT_MAN_SHOUCHI, "shouchi", {"shouchi", "_man.png"}, nullptr, {}},
};

// One category on the makeup stage's head: its slot under the root (or under "face") and picture.
struct HeadRow {
    DRESSTYPE type;
    const char* parent;  // null: the root itself
    const char* slot;
    PictureName picture;
};

constexpr HeadRow kHeadRows[] = {
    {DT_HAIR, nullptr, "hair", {"hair", "_makeup.png"}},
    {DT_EARRING, nullptr, "earring", {"earring", "_makeup.png"}},
    {DT_NECKLACE, nullptr, "necklace", {"necklace", "_makeup.png"}},
    {DT_HEADWEAR, nullptr, "headwear", {"head_wear", ".png"}},
    {DT_EYE, "face", "eye", {"eye", ".png"}},
};

template <typename Row, std::size_t N>
const Row* findRow(const Row (&rows)[N], DRESSTYPE type) {
    for (const Row& row : rows) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

// The child of `parent` named `name`; a scene file that lacks it is logged (a missing parent was).
Node* findSlot(Node* parent, const char* name) {
    if (!parent) return nullptr;
    Node* slot = parent->getChildByName(name);
    if (!slot) platform::log("DRESS: no slot \"%s\" under \"%s\"", name, parent->getName().c_str());
    return slot;
}

// Empties the slot, then for a worn item (num > 0) puts its picture in, centred where the slot's
// position lies (its anchor point: the origin of an empty 0 x 0 slot, the middle of a slot sized
// like its pictures). A picture missing for the number is an asset error: logged, and the slot
// stays empty.
Sprite* fillSlot(Node* slot, const PictureName& picture, int num) {
    if (!slot) return nullptr;
    slot->removeAllChildren();
    if (num <= 0) return nullptr;
    const std::string file = picture.of(num);
    Sprite* sprite = Sprite::create(file);
    if (!sprite) {
        platform::log("DRESS: no picture %s for item %d of slot \"%s\"", file.c_str(), num,
                      slot->getName().c_str());
        return nullptr;
    }
    sprite->setPosition(slot->getAnchorPointInPoints());
    slot->addChild(sprite);
    return sprite;
}

}  // namespace

void DressMediator::addFace() {
    platform::RenderTexture* face = GameData::getInstance()->getMakeUpRender();
    if (!face) return;
    Node* slot = findSlot(findSlot(getReaderUINode(), "girl"), "face");
    if (!slot) return;
    slot->removeAllChildren();
    // The face outlives every stage that shows it: take it from the last one that did.
    platform::RefPtr<platform::RenderTexture> keep(face);
    if (face->getParent()) face->removeFromParentAndCleanup(false);
    slot->addChild(face);
    face->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const platform::Size& size = slot->getContentSize();
    face->setPosition(size.width * 0.5f, size.height * 0.5f);
    const platform::Size& captured = face->getSprite()->getContentSize();
    if (captured.width > 0 && captured.height > 0) {
        face->setScaleX(size.width / captured.width);
        face->setScaleY(size.height / captured.height);
    }
}

void DressMediator::addDressUpDress(DRESSTYPE type) {
    const FigureRow* row = findRow(kFigureRows, type);
    if (!row) return;
    Node* girl = findSlot(getReaderUINode(), "girl");
    if (!girl) return;
    const int num = GameData::getInstance()->getItemNum(type);
    Node* slot = findSlot(girl, row->slot);
    Node* backSlot = row->backSlot ? findSlot(girl, row->backSlot) : nullptr;
    if (backSlot) backSlot->removeAllChildren();
    GameOther::changeGRAYNodeToWhite(fillSlot(slot, row->front, num));
    if (backSlot) GameOther::changeGRAYNodeToWhite(fillSlot(backSlot, row->back, num));
}

void DressMediator::addMakeUpDress(DRESSTYPE type) {
    const HeadRow* row = findRow(kHeadRows, type);
    if (!row) return;
    Node* parent = row->parent ? findSlot(getReaderUINode(), row->parent) : getReaderUINode();
    Sprite* sprite =
        fillSlot(findSlot(parent, row->slot), row->picture, GameData::getInstance()->getItemNum(type));
    if (!sprite) return;
    // The sprite alone: unlike the figures' fade, its children keep their colour.
    sprite->setColor(GameOther::kGrey);
    sprite->runAction(platform::TintTo::create(kMakeUpFadeSeconds, platform::Color3B::white()));
}

void DressMediator::redrawDress(DRESSTYPE type) { addDressUpDress(type); }

}  // namespace game
