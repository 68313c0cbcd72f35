#pragma once
// The hub: a long painted street in one horizontal table cell that scrolls under
// the finger over a sky moving at a third of its speed, with swinging and
// blinking lights, bobbing balloons and spinning mushrooms. Each mushroom opens
// its shop's stage. Until the first touch the street drifts left by itself.

#include "game/core/GameMediator.h"
#include "platform/base/RefPtr.h"
#include "platform/ui/TableView.h"

namespace game {

class StreetMediator : public GameMediator,
                       public platform::TableViewDataSource,
                       public platform::TableViewDelegate {
public:
    static constexpr float kUpdateSeconds = 0.1f;
    // Design units, times the street's scale on screen.
    static constexpr float kDriftStep = 5;        // per update: 50 units/s
    static constexpr float kSwipeDistance = 100;  // sideways travel that makes a press a swipe
    static constexpr float kSkyShift = 100;       // the sky's children start this far left
    static constexpr float kStreetShift = 300;    // the street's children start this far left

    static StreetMediator* create();

    // The player has touched the street: the drift stops for good.
    virtual bool getIsAutoStreet() const { return isAutoStreet_; }
    virtual void setIsAutoStreet(bool isAutoStreet) { isAutoStreet_ = isAutoStreet; }
    // --- the table view's notices and queries (drag-out and taps do nothing here)
    void scrollOnTouchBegin(platform::TableView* view, platform::TableViewCell* cell,
                            platform::Touch* touch) override;
    void scrollOnTouchMoved(platform::TableView* view, platform::TableViewCell* cell,
                            platform::Touch* touch) override;
    void scrollOnTouchEnd(platform::TableView* view, platform::TableViewCell* cell,
                          platform::Touch* touch) override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView* view) override;
    // (street width, window height).
    platform::Size tableCellSizeForIndex(platform::TableView* view, int index) override;
    // The one cell holding the street; its decorations start the first time.
    platform::TableViewCell* tableCellAtIndex(platform::TableView* view, int index) override;
    // One cell; also keeps the sky in step with the street.
    int numberOfCellsInTableView(platform::TableView* view) override;
    void tableCellTouched(platform::TableView* view, platform::TableViewCell* cell) override;

    // Starts the 0.1 s update, builds the street, then takes touches without swallowing them.
    void onEnter() override;
    // Stops the update and lets go of the table view and the street.
    void onExit() override;
    // The drift: 5 units left per update until the street's end shows.
    void update(float dt) override;

    // Builds the sky, the street's table view and the phone, at the remembered position.
    void run();
    // The sky stands at a third of the street's offset.
    void decodeBgMove();
    // Remembers the position and, unless the press was a swipe, opens the mushroom's stage.
    void decodeEnd(platform::Touch* touch);
    // --- decorations, all forever
    void decodeMoGu();
    void decodeTwoLight();
    void decodeThreeLight();
    void decodeRotationLight();
    void decodeQiQiu();

    // A press claimed only when it begins on a mushroom.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    void onTouchCancelled(platform::Touch* touch, platform::Event* event) override;

    platform::TableView* getTableView() const { return tableView_.get(); }
    platform::Node* getStreetNode() const { return streetNode_.get(); }
    float getStreetWidth() const { return streetWidth_; }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    StreetMediator() = default;
    void buildSky();
    void buildStreet();
    void buildTableView();
    platform::Node* streetChild(const char* name) const;
    // Window pixels per design unit of the street (it is scaled to the window's height).
    float streetScale() const;
    // Opens the stage of the mushroom's tag (the bridesmaid's only with a task pending).
    static void openShop(int tag);

    bool isAutoStreet_ = false;
    // Held: the view lives in the background layer, which may be emptied before the street leaves.
    platform::RefPtr<platform::TableView> tableView_;
    platform::Vec2 beginPoint_;
    float streetWidth_ = 0;
    platform::RefPtr<platform::Node> streetNode_;  // kept while it moves into its cell
};

}  // namespace game
