/*
 * Finds where a sprite's picture visibly begins on each side, so that tests can work with its
 * drawn outline instead of its transparent frame. The picture is read again from the asset
 * directory, and its pixels are scanned inward from each side until a column or row holds a drawn
 * one. The results are world points in the order left, right, bottom, top, as the unturned picture
 * shows them.
 */
#include "game/support/DrawnEdges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/image/Image.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

namespace gametest {

using platform::Vec2;

std::array<Vec2, 4> drawnEdges(const platform::Sprite& sprite) {
    std::array<Vec2, 4> edges{};
    platform::RefPtr<platform::Image> image(platform::Image::create());
    const std::string file = testsupport::assetDir() + std::string("/") + sprite.getPictureName();
    // ADD_FAILURE does not stop the test, so the caller goes on with four zero points.
    if (!image->initWithImageFile(file)) {
        ADD_FAILURE() << "cannot read " << file;
        return edges;
    }
    const int w = image->getWidth(), h = image->getHeight();
    // Four bytes a pixel, the fourth being alpha; an alpha of exactly 128 still counts as undrawn.
    auto drawn = [&](int x, int y) { return image->getData()[(y * w + x) * 4 + 3] > 128; };
    // Pixel (x, y) of the picture (first row on top) in the sprite's node space (y up), at its middle.
    auto toWorld = [&](int x, int y) {
        // With h = 100, row 0 maps to y 99.5 and row 99 to 0.5.
        return sprite.convertToWorldSpace(
            Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(h - y) - 0.5f));
    };
    auto middleOfColumn = [&](int x) {
        std::vector<int> rows;
        for (int y = 0; y < h; ++y)
            if (drawn(x, y)) rows.push_back(y);
        // Taking the middle entry of the drawn rows, not the midpoint of their range, always lands
        // on a drawn pixel: rows 2, 3 and 9 give 3.
        return rows.empty() ? -1 : rows[rows.size() / 2];
    };
    auto middleOfRow = [&](int y) {
        std::vector<int> columns;
        for (int x = 0; x < w; ++x)
            if (drawn(x, y)) columns.push_back(x);
        return columns.empty() ? -1 : columns[columns.size() / 2];
    };
    bool found[4] = {};
    for (int x = 0; x < w && !found[0]; ++x)
        if (int y = middleOfColumn(x); y >= 0) edges[0] = toWorld(x, y), found[0] = true;
    for (int x = w - 1; x >= 0 && !found[1]; --x)
        if (int y = middleOfColumn(x); y >= 0) edges[1] = toWorld(x, y), found[1] = true;
    for (int y = h - 1; y >= 0 && !found[2]; --y)
        if (int x = middleOfRow(y); x >= 0) edges[2] = toWorld(x, y), found[2] = true;
    for (int y = 0; y < h && !found[3]; ++y)
        if (int x = middleOfRow(y); x >= 0) edges[3] = toWorld(x, y), found[3] = true;
    // One flag speaks for all four, since any drawn pixel lies in both a column and a row.
    if (!found[0]) ADD_FAILURE() << sprite.getPictureName() << " draws nothing";
    return edges;
}

}  // namespace gametest
