#pragma once
// One icon of an item list: its picture assembled from up to five files (main
// picture, background, reward-lock badge, top and bottom decorations) and its
// looks (hidden while dragged or worn, dimmed, ticked). Takes no touches itself.

#include <string>

#include "game/core/GameMediator.h"

namespace game {

class ListIconMediator : public GameMediator {
public:
    // Children's tags.
    static constexpr int kMainTag = 111;
    static constexpr int kTickTag = 222;
    static constexpr int kGhostTag = 333;  // the faint copy left where a worn item was
    static constexpr int kBadgeTag = 1221;
    // The one badge picture that is drawn (and recorded in the reward badge list).
    static constexpr const char* kBadgeFile = "getfree.png";
    static constexpr const char* kTickFile = "dui.png";
    static constexpr const char* kLockFile = "lock_jiaju.png";

    static ListIconMediator* create();

    // Enters and leaves as a plain node: no touch listener.
    void onEnter() override;
    void onExit() override;

    // A tap on the icon's cell, or the icon dropped where the stage accepts it; nothing here.
    virtual void onClick();
    // The main picture's file name (empty until addFileName).
    virtual std::string getFileName() const { return fileName_; }
    virtual void setFileName(const std::string& fileName) { fileName_ = fileName; }
    // Shows whether the icon's item is the one worn; plain icons have no such look.
    virtual void decodeClickEffect();

    // The five pictures; an empty name skips that picture, a badge other than "getfree.png" too.
    void addFileName(const std::string& fileName, const std::string& badgeName, const std::string& backName,
                     const std::string& topName, const std::string& bottomName);
    // The reward-lock badge "getfree.png" (tag 1221) over the main picture, recorded in the game
    // state's reward badge list; null when its picture cannot be loaded.
    platform::Node* addRewardBadge();
    // The phone's entries: a picture the icon takes its size from, and another one over it.
    void addFadeFileNmae(const std::string& fileName, const std::string& overlayName);

    // --- looks of the main picture (tag 111)
    void onClickVisi();   // hidden, a faint copy of it left in its place
    void onClickAlpha();  // dimmed to opacity 100
    void onNoClick();     // shown, fully opaque
    // A tick in the lower right corner (tag 222), replacing any earlier one.
    void onAddClickIcon();
    // Removes the tick.
    void onNoClickIcon();
    // A padlock in the tick's corner: a piece not to be had yet.
    void addLockIcon();

protected:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    ListIconMediator() = default;
    // Adds the picture as a child at `z`, anchored at `anchor`, at `at`; null when it cannot be loaded.
    platform::Node* addPicture(const std::string& file, int z, const platform::Vec2& anchor,
                               const platform::Vec2& at);
    // Takes the size of `picture` and puts it at the icon's centre.
    void takeSizeOf(platform::Node* picture);
    platform::Node* mainPicture() const;

private:
    std::string fileName_;
};

}  // namespace game
