#pragma once
// The phone in the street's lower-right corner. While a bridesmaid task is set it
// rings, blinks and shows signal bars; a tap opens the chat, where the friends'
// messages about the task's place arrive one every 2 s, the last one a "go"
// button to the bridesmaid stage. Without a task it opens an empty panel.

#include <vector>

#include "game/core/GameMediator.h"
#include "platform/base/RefPtr.h"

namespace game {

class ListMediator;
class PhoneListIconMediator;

class PhoneMediator : public GameMediator {
public:
    static constexpr int kMaxEntries = 8;
    static constexpr float kMessageSeconds = 2.0f;
    static constexpr float kUpdateSeconds = 0.1f;

    static PhoneMediator* create();

    // Builds the phone, starts the 0.1 s update, then takes touches.
    void onEnter() override;
    void onExit() override;

    // Loads "phone.csb" with the panel closed; the phone jumps on the first visit of the run and
    // rings when a task is set.
    void onRun() override;
    // The light and signal bars while a task is set; the next message every 2 s while the chat is open.
    void onUpdate(float dt);
    // Starts the blinking light and the filling signal bars, once.
    void decodeFlag();
    // One more message: the chat is built anew and slides to show the newest one.
    void addList();

    // The phone toggles the panel; outside the open panel a tap brings the next message at once.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    int getShownCount() const { return shownCount_; }
    ListMediator* getList() const { return list_; }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    PhoneMediator() = default;
    platform::Node* phoneNode(const char* name) const;
    static bool hasTask();
    void jump(platform::Node* phone);
    void toggleChat();
    // Entries 1 to the shown count, with the pictures of the current task.
    void buildEntries();

    float chatTimer_ = 0;
    ListMediator* list_ = nullptr;  // a child of "quyu"
    std::vector<platform::RefPtr<PhoneListIconMediator>> entries_;
    int shownCount_ = 0;
    platform::Vec2 savedOffset_;
};

}  // namespace game
