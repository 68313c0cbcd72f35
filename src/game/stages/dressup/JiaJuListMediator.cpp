#include "game/stages/dressup/JiaJuListMediator.h"

#include <string>

#include "game/core/GameData.h"
#include "game/core/GameReaderManager.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/ListMediator.h"

namespace game {

namespace {

struct Kind {
    DRESSTYPE type;
    int limit;  // pieces of the kind in the list; maxima never go beyond it
    // Prefix, number and suffix make the icon's file name: "_bed", 2 and "_man.png" give
    // "_bed2_man.png".
    const char* prefix;
    const char* suffix;
};

constexpr Kind kKinds[] = {
    {DT_JIAJU_BED, 3, "_bed", "_man.png"},           {DT_JIAJU_CARPET, 3, "_carpet", "_man.png"},
    {DT_JIAJU_CURTAIN, 2, "_curtain", ".png"},       {DT_JIAJU_DRESSER, 3, "_dresser", "_man.png"},
    {DT_JIAJU_WARDROBE, 3, "_wardrobe", "_man.png"},
};

// The highest number owned of a kind; all lower numbers count as owned too. Other types give 0,
// which means none.
int ownedUpTo(DRESSTYPE type) {
    GameData* data = GameData::getInstance();
    switch (type) {
        case DT_JIAJU_BED:
            return data->getJiaJuBedMaxNum();
        case DT_JIAJU_CARPET:
            return data->getJiaJuCarpetMaxNum();
        case DT_JIAJU_CURTAIN:
            return data->getJiaJuCurtainMaxNum();
        case DT_JIAJU_DRESSER:
            return data->getJiaJuDresserMaxNum();
        case DT_JIAJU_WARDROBE:
            return data->getJiaJuWardrobeMaxNum();
        default:
            return 0;
    }
}

}  // namespace

JiaJuListMediator::JiaJuListMediator() { setIsVer(true); }

JiaJuListMediator* JiaJuListMediator::create() { return platform::createAutoreleased<JiaJuListMediator>(); }

std::vector<LISTTYPE> JiaJuListMediator::getPieces() {
    std::vector<LISTTYPE> pieces;
    for (const Kind& kind : kKinds) {
        const int owned = ownedUpTo(kind.type);
        for (int num = 1; num <= kind.limit; ++num) {
            // A bed maximum of 2 marks beds 1 and 2 as owned and bed 3 as not; all three are
            // listed.
            pieces.push_back({kind.prefix + std::to_string(num) + kind.suffix, kind.type, num, owned >= num});
        }
    }
    return pieces;
}

void JiaJuListMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile(kSceneFile, "right_center", GameReaderManager::SCALE_HEIGHT));
    initDressIcon();
    // The room hides and shows this whole panel (JiaJuMediator::decodeVisible), so its root
    // stands where it shows from the start: hidden twice, the first opening would slide in
    // twice, its root in 0.3 s and the panel in 0.5 s.
    if (platform::Node* root = getReaderUINode()) root->setPosition(getShownPosition());
}

void JiaJuListMediator::addVirtualDressIcon() {
    for (const LISTTYPE& piece : getPieces()) {
        DressIconMediator* icon = DressIconMediator::create();
        icon->setCallBackNode(getCallBackNode());
        icon->setDressType(piece.dressType);
        icon->setNum(piece.num);
        icon->addFileName(piece.fileName, "", "", "", "");
        icon->setIsExist(piece.isExist);
        if (!piece.isExist) icon->addLockIcon();  // a padlock, as well as its grey
        addIcon(icon);
    }
}

}  // namespace game
