/*
 * Drives the makeup stage as a player's finger would and reads back the images the painter works
 * on. A painting test enters the stage, picks a tool up, moves it along a path and releases it, in
 * that order, because the finger's last position is kept in finger_ from one step to the next.
 * Positions are worked out in the scene's coordinates and turned over vertically just before they
 * are sent as touches. The image helpers are static and choose where to paint by comparing two
 * images pixel by pixel.
 */
#include "game/stages/makeup/MakeUpFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameOther.h"
#include "platform/image/Image.h"
#include "platform/scene/Sprite.h"

namespace gametest {

using platform::Node;
using platform::Vec2;

namespace {
// The scene counts y up from the bottom while touches count it down from the top, so world y 100
// is sent as 1024 - 100 = 924.
constexpr float kWindowHeight = 1024;
constexpr float kStep = 4;  // most travel of the finger per frame, in units
}  // namespace

void MakeUpFixture::enterMakeUp() {
    // A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_TRUE(game.enterStage(game::SCENE_MAKEUP));
    ASSERT_NE(stage(), nullptr);
    game.advance(3.1);  // the panel's slide to page 0
}

game::MakeUpMediator* MakeUpFixture::stage() const {
    return dynamic_cast<game::MakeUpMediator*>(game::GameCoreLayer::getInstance()->getUINode());
}

// Null while another stage is showing; the helpers below use the result unchecked, so they need
// the makeup stage to be entered.
game::MakeUpButtonMediator* MakeUpFixture::panel() const {
    return stage() ? stage()->getButtonPanel() : nullptr;
}

Node* MakeUpFixture::visibleTool(const std::string& name) const {
    // Several nodes share one name, one for each colour, and the first visible one is taken.
    for (Node* tool : panel()->getToolsNamed(name)) {
        if (tool->isVisible()) return tool;
    }
    return nullptr;
}

void MakeUpFixture::showPage(int page) {
    // The strip moves left by one page width for each page, so page 2 stands at minus two widths.
    panel()->getPageStrip()->setPositionX(-game::ButtonMediator::kPageWidth * static_cast<float>(page));
    game.frames(1);
}

void MakeUpFixture::pickUp(Node* tool) {
    ASSERT_NE(tool, nullptr);
    const Vec2 at = tool->getParent()->convertToWorldSpace(tool->getPosition());
    finger_ = at;
    ASSERT_TRUE(game.touchDown(at.x, kWindowHeight - at.y));
    // The finger rests long enough for the hold to count as picking up; the check below makes sure
    // it took this tool and not a neighbour.
    game.advance(0.6);
    ASSERT_EQ(panel()->getDropTargetNode(), tool) << tool->getName() << " was not picked up";
}

void MakeUpFixture::paintAlong(Node* layer, const std::vector<Vec2>& paintPath, const Vec2& tipOffset) {
    for (std::size_t i = 1; i < paintPath.size(); ++i) {
        const Vec2 from = paintPath[i - 1];
        const Vec2 to = paintPath[i];
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        // A stretch of 10 units gives ceil(10 / 4) = 3 steps of about 3.3. The minimum of 1 keeps
        // a stretch of length zero from dividing by zero below.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
        // The first stretch includes its starting point; later ones skip it, as the stretch before
        // has just ended there.
        for (int s = (i == 1 ? 0 : 1); s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            const Vec2 point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            const Vec2 world = layer->convertToWorldSpace(point);
            // The offset is taken away so that the tip, not the finger, lands on the point.
            finger_ = Vec2(world.x - tipOffset.x, world.y - tipOffset.y);
            game.touchMove(finger_.x, kWindowHeight - finger_.y);
            game.frames(1);
        }
    }
}

void MakeUpFixture::release() {
    game.touchUp(finger_.x, kWindowHeight - finger_.y);
    game.advance(1.0);
}

bool MakeUpFixture::heardEffect(const std::string& file) const {
    // The closing space ends the file name, so a longer name that begins the same way does not
    // match.
    const std::string start = "audio effect " + file + " ";
    for (const std::string& line : game.audioLines()) {
        if (line.rfind(start, 0) == 0) return true;
    }
    return false;
}

Vec2 MakeUpFixture::tiltedTipOffset() const {
    platform::Sprite* icon = panel()->getDropIcon();
    if (!icon) return {};
    const float half = icon->getContentSize().height / 2;
    const Vec2 scale = game::GameOther::getNodeToParentScale(icon);
    // The factors are the sine and cosine of 30°. An icon 100 high at scale 1 has its tip at about
    // (-25, 43.3) from its middle.
    return Vec2(-half * 0.5f * scale.x, half * 0.8660254f * scale.y);
}

Vec2 MakeUpFixture::paintTarget(const platform::Image& init, const platform::Image& draw, int fromX,
                                int toX) {
    const int w = draw.getWidth();
    const int h = draw.getHeight();
    std::vector<Vec2> differing;
    for (int y = 1; y <= h; ++y) {
        for (int x = fromX; x < std::min(toX, w); ++x) {
            if (pixel(init, Vec2(x, y)) != pixel(draw, Vec2(x, y))) differing.emplace_back(x, y);
        }
    }
    // The result (0, 0) cannot be mistaken for a pixel, because rows start at 1.
    if (differing.empty()) return {};
    Vec2 middle;
    for (const Vec2& p : differing) middle = Vec2(middle.x + p.x, middle.y + p.y);
    middle = Vec2(middle.x / differing.size(), middle.y / differing.size());
    // The mean may fall between two separate patches, where nothing differs, so the differing
    // pixel closest to it is used; on a tie the first found stays.
    Vec2 best = differing.front();
    float bestDistance = std::numeric_limits<float>::max();
    for (const Vec2& p : differing) {
        const float distance = std::hypot(p.x - middle.x, p.y - middle.y);
        if (distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<Vec2> MakeUpFixture::pathTo(const Vec2& target) {
    return {Vec2(target.x + 100, -60), Vec2(target.x + 100, target.y), target};
}

std::vector<uint8_t> MakeUpFixture::pixel(const platform::Image& image, const Vec2& at) {
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    // The data starts with the top row, so y equal to the height is row 0. In an image 10 wide and
    // 5 high, (2, 5) is at byte 8 and (2, 1) at byte 168.
    const std::size_t offset = 4 * static_cast<std::size_t>(x + image.getWidth() * (image.getHeight() - y));
    // A point outside these bounds gives an empty vector, before any byte is read.
    if (x < 0 || y < 1 || y > image.getHeight() || offset + 4 > image.getDataLen()) return {};
    const uint8_t* data = image.getData() + offset;
    return {data, data + 4};
}

}  // namespace gametest
