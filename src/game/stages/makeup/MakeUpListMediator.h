#pragma once
// The makeup stage's wardrobe panel on the right ("makeup_UI2.csb", vertical):
// the colours of lipstick, eye shadow, blush and eyebrows and the hairstyles,
// eyes, earrings, necklaces and headwear, one category at a time. Items locked
// behind a rewarded video carry its badge while a video is ready.

#include <string>

#include "game/toolkit/DressListMediator.h"

namespace game {

class MakeUpListMediator : public DressListMediator {
public:
    // The makeup list on screen, or null; the rewarded-video callback refreshes its badges.
    static MakeUpListMediator* makeupListInstance;

    static MakeUpListMediator* create();

    // The number of items of a category offered here, and the icon picture of item `num`
    // ("_lipstick7.png").
    static int getItemCount(DRESSTYPE type);
    static std::string getIconPicture(DRESSTYPE type, int num);

    // Listens for rewarded videos, then the base's enter (which builds the panel once).
    void onEnter() override;
    // Loads the panel (out of sight until a list opens).
    void onRun() override;
    void onExit() override;
    // One icon per item of the current category.
    void addVirtualDressIcon() override;
    // A video became ready: the open list's locked items get their badges.
    void listRewardIconRefresh();

protected:
    MakeUpListMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
};

}  // namespace game
