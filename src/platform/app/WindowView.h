#pragma once
// The window the game is shown in, as the host made it: a title and a size in pixels.
// The host registers a factory; the game asks for a view by title at launch.

#include <functional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

class WindowView : public Ref {
public:
    // Makes a new view (one reference, which create() hands to the autorelease pool).
    using Factory = std::function<WindowView*(const std::string& title)>;

    // The host's factory (an empty function: none).
    static void setFactory(Factory factory);
    // A new autoreleased view from the host's factory; null when no host registered one.
    static WindowView* create(const std::string& title);

    const std::string& getTitle() const { return title_; }
    virtual void setTitle(const std::string& title) { title_ = title; }
    // The drawable size in pixels.
    virtual Size getFrameSize() const = 0;

protected:
    explicit WindowView(std::string title) : title_(std::move(title)) {}

private:
    std::string title_;
};

}  // namespace platform
