#include "game/stages/dressup/DressUpListMediator.h"

#include "game/bridge/ADManager.h"
#include "game/core/GameReset.h"
#include "game/toolkit/RewardRefreshSlot.h"

namespace game {

DressUpListMediator* DressUpListMediator::dressupListInstance = nullptr;

namespace {

// What the bride's list offers of a category (its icons "_dress" i "_dressup.png"), and where the
// category starts on its page.
struct Offer {
    WardrobePageList::Category category;
    int pageOffset;
};

constexpr Offer kOffers[] = {
    {{DT_DRESS, 12, "_dress", "_dressup.png"}, 0},
    {{DT_EARRING, 10, "_earring", "_dressup.png"}, 0},
    {{DT_NECKLACE, 10, "_necklace", "_dressup.png"}, 10},
    {{DT_HEADWEAR, 10, "_headwear", "_dressup.png"}, 20},
    {{DT_TOUSHA, 12, "_tousha", ".png"}, 0},
    {{DT_SHOUTAO, 15, "_shoutao", "_dressup.png"}, 12},
    {{DT_SHOES, 10, "_shoes", "_dressup.png"}, 27},
};

const Offer* offerOf(DRESSTYPE type) {
    for (const Offer& offer : kOffers) {
        if (offer.category.type == type) return &offer;
    }
    return nullptr;
}

// A run that ends with the list on screen must not hand the next run a list it never built.
const GameReset::Entry kListReset([] { DressUpListMediator::dressupListInstance = nullptr; });

}  // namespace

DressUpListMediator* DressUpListMediator::create() {
    return platform::createAutoreleased<DressUpListMediator>();
}

int DressUpListMediator::getPageOffset(DRESSTYPE type) {
    const Offer* offer = offerOf(type);
    return offer ? offer->pageOffset : 0;
}

void DressUpListMediator::onEnter() {
    RewardRefreshSlot::enter(dressupListInstance, this, ADManager::REWARD_LIST_DRESSUP,
                             [] { listRewardIconRefresh(); });
    WardrobePageList::onEnter();
}

void DressUpListMediator::onExit() {
    RewardRefreshSlot::exit(dressupListInstance, this, ADManager::REWARD_LIST_DRESSUP);
    WardrobePageList::onExit();
}

const WardrobePageList::Category* DressUpListMediator::findCategory(DRESSTYPE type) const {
    const Offer* offer = offerOf(type);
    return offer ? &offer->category : nullptr;
}

void DressUpListMediator::listRefresh(DRESSTYPE type) {
    if (!dressupListInstance) return;
    // Earrings and gloves have no locked items; the others are found at their page offset.
    if (type == DT_EARRING || type == DT_SHOUTAO || !offerOf(type)) return;
    addRewardBadges(type, getPageOffset(type));
}

void DressUpListMediator::listRewardIconRefresh() {
    DressUpListMediator* list = dressupListInstance;
    if (!list) return;
    switch (list->getCurrentDressType()) {
        case DT_NECKLACE:
        case DT_HEADWEAR:
            list->listRefresh(DT_NECKLACE);
            list->listRefresh(DT_HEADWEAR);
            break;
        case DT_DRESS:
            list->listRefresh(DT_DRESS);
            break;
        case DT_SHOES:
        case DT_TOUSHA:
            list->listRefresh(DT_TOUSHA);
            list->listRefresh(DT_SHOES);
            break;
        default:
            break;
    }
}

}  // namespace game
