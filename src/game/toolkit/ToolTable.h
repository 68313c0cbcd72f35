#pragma once
// The one table shape of the tool panels (makeup, facial mask, hair wash, hair
// styling): a row per tool, found by the tool's node name in the panel's scene
// file, says what using it does, and the panel walks its table at pick-up, at
// every move and at release. Adding a tool is adding a row; no switch or chain
// of names can leave one out.
//
// At pick-up, in this order: the floating icon shows `dropPicture` and leans by
// `tilt`, `sound` plays once, `loopSound` starts, `particle` starts following
// the icon (at `particleAt`, or at the icon), then `begin` runs. Every move runs
// `move`. At release `loopSound` stops, the particle stops following, then `end`
// runs. `lockable`: the tool may wear a reward lock that a watched video lifts.
//
//   const ToolRow<MyPanel> MyPanel::kTools[] = {
//       {.name = "fendi", .sound = "blush.mp3", .particle = "fenshua", .move = &MyPanel::powder},
//   };
//   void MyPanel::onVirtualDropBegin(Touch* t) { ToolTable::begin(*this, tool(), t->getLocation()); }

#include <span>
#include <string>

#include "platform/base/Geometry.h"

namespace game {

class DropMediator;

template <typename Panel>
struct ToolRow {
    using Step = void (*)(Panel& panel, const platform::Vec2& finger);  // finger: world point
    using Point = platform::Vec2 (*)(Panel& panel, const platform::Vec2& finger);
    using End = void (*)(Panel& panel);

    const char* name;
    const char* dropPicture = nullptr;  // null: the tool's own picture
    float tilt = 0;                     // degrees, clockwise
    const char* sound = nullptr;        // once, at pick-up
    const char* loopSound = nullptr;    // from pick-up to release
    const char* particle = nullptr;     // base name of the particle file ("fendi")
    Point particleAt = nullptr;         // where the particle starts; null: at the icon
    Step begin = nullptr;
    Step move = nullptr;
    End end = nullptr;
    bool lockable = false;
};

class ToolTable {
public:
    // The row of the tool named `name`, or null (a list button, nothing picked up).
    template <typename Panel>
    static const ToolRow<Panel>* find(std::span<const ToolRow<Panel>> rows, const std::string& name) {
        for (const ToolRow<Panel>& row : rows)
            if (name == row.name) return &row;
        return nullptr;
    }

    template <typename Panel>
    static void begin(Panel& panel, const ToolRow<Panel>* row, const platform::Vec2& finger) {
        if (!row) return;
        startLook(panel, row->dropPicture, row->tilt, finger);
        startSounds(row->sound, row->loopSound);
        if (row->particle)
            startParticle(panel, row->particle,
                          row->particleAt ? row->particleAt(panel, finger) : iconAt(panel));
        if (row->begin) row->begin(panel, finger);
    }
    template <typename Panel>
    static void move(Panel& panel, const ToolRow<Panel>* row, const platform::Vec2& finger) {
        if (row && row->move) row->move(panel, finger);
    }
    template <typename Panel>
    static void end(Panel& panel, const ToolRow<Panel>* row) {
        if (!row) return;
        stopSoundAndParticle(panel, row->loopSound, row->particle != nullptr);
        if (row->end) row->end(panel);
    }

private:
    static void startLook(DropMediator& panel, const char* picture, float tilt, const platform::Vec2& finger);
    static void startSounds(const char* sound, const char* loopSound);
    static void startParticle(DropMediator& panel, const char* particle, const platform::Vec2& at);
    static platform::Vec2 iconAt(const DropMediator& panel);
    static void stopSoundAndParticle(DropMediator& panel, const char* loopSound, bool particle);
};

}  // namespace game
