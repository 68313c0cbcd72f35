#pragma once
// The real game on the bridesmaid's stage with a task pending: the stage, its
// panels, pressing a category button or the show button, the dialogue's
// bubbles, the verdict panel and the gift box over it. Built on the groom
// stage's fixture (taps, icons of a panel, scrolling, window checks), whose
// own stage() and enterStage() these hide; the groom's stay reachable as
// ManDressUpFixture::stage() and ManDressUpFixture::enterStage().

#include <string>
#include <utility>
#include <vector>

#include "game/stages/dressup/FriendDressUpMediator.h"
#include "game/stages/dressup/ManDressUpFixture.h"

namespace game {
class HeZiMediator;
class TaskFlagMediator;
}  // namespace game

namespace gametest {

class FriendDressUpFixture : public ManDressUpFixture {
protected:
    explicit FriendDressUpFixture(int width = 768, int height = 1024) : ManDressUpFixture(width, height) {}

    // Sets the task, changes to the bridesmaid's stage and waits for the curtain and the buttons.
    void enterStage(int task);
    game::FriendDressUpMediator* stage() const;
    // Dresses her in GameData and redraws her (without the list).
    void wear(std::initializer_list<std::pair<game::DRESSTYPE, int>> items);

    void pressCategory(int tag);
    void pressShow();
    // The icons of her open page, in order.
    std::vector<game::DressIconMediator*> pageIcons() const;
    // Scrolls her open page to the item and taps it.
    void choose(game::DRESSTYPE type, int num);

    // The line shown in a speech bubble besides its frame ("..._duihuak", the bride's
    // "girl_diuhuak"), "" when none; "hidden" when the bubble itself is hidden.
    static std::string lineOf(const platform::Node* bubble);
    std::string brideLine() const;
    std::string friendLine() const;

    // The overlays up in the UI layer.
    game::TaskFlagMediator* verdictPanel() const;
    game::HeZiMediator* giftBox() const;
};

}  // namespace gametest
