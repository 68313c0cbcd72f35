#pragma once
// Builds the scene file of a paged tool panel: the panel background "bg", the
// "page" strip of 768-wide pages, and on each page the tools with their
// "yingzi" shadows at exactly the tool's x, bottles ("pingzi") and decorations.

#include <string>
#include <vector>

#include "scenes/SceneNode.h"

namespace artgen {

class ToolPanel {
public:
    explicit ToolPanel(int pageCount);

    // A tool centred at (x, y) on page `page` (0-based), with its shadow below it.
    void addTool(int page, const std::string& name, const std::string& picture, double x, double y,
                 int tag = -1);
    // Several tools on one spot (one per colour, tags as given), sharing one shadow;
    // only those in `shownTags` start visible, and those in `lockedTags` carry the
    // reward-lock badge (the makeup stage asks for a video when one is tapped).
    void addToolStack(int page, const std::string& name, const std::vector<std::string>& pictures,
                      const std::vector<int>& tags, const std::vector<int>& shownTags, double x, double y,
                      const std::vector<int>& lockedTags = {});
    void addBottle(int page, const std::string& picture, double x, double y);
    void addDecoration(int page, const std::string& picture, double x, double y);

    // The finished root: background, then the strip.
    SceneNode build() const;

    // Height of the tools' centre line and of their shadows.
    static constexpr double kToolY = 128;
    static constexpr double kShadowY = 42;

private:
    void addShadow(int page, double x);
    static SceneNode lockBadge();

    std::vector<SceneNode> pages_;
};

}  // namespace artgen
