#pragma once
// Shapes the menus, dialogs and panels share on top of the canvas: round
// buttons with an icon, text buttons, cards with a title, and a few icons.

#include <functional>
#include <string>

#include "draw/Canvas.h"

namespace artgen::ui {

// A round glossy button filling the canvas; `icon` draws on it (centre cx, cy, radius r).
void roundButton(Canvas& canvas, const Color& color,
                 const std::function<void(Canvas&, double, double, double)>& icon);
// A rounded pill button filling the canvas with a white-rimmed word.
void textButton(Canvas& canvas, const Color& color, const std::string& words);
// A pill button whose picture says what it does, with its word small beside it.
void pictureButton(Canvas& canvas, const Color& color,
                   const std::function<void(Canvas&, double, double, double)>& icon,
                   const std::string& words);
// A round button with a picture over its word, small beneath (lists for children who cannot read).
void roundPictureButton(Canvas& canvas, const Color& color,
                        const std::function<void(Canvas&, double, double, double)>& icon,
                        const std::string& words);
// A cream card with a coloured frame, scalloped top and a message in the middle.
void card(Canvas& canvas, const Color& frame, const std::string& message, double textSize = 40);
// A rounded panel in `color` filling the box, with a lighter inner edge.
void panel(Canvas& canvas, double x, double y, double w, double h, double radius, const Color& color);

// Icons (white, centred on cx, cy, inside radius r).
void iconArrow(Canvas& canvas, double cx, double cy, double r, double angleDegrees, const Color& color);
void iconCross(Canvas& canvas, double cx, double cy, double r, const Color& color);
void iconTick(Canvas& canvas, double cx, double cy, double r, const Color& color);
void iconHeart(Canvas& canvas, double cx, double cy, double r, const Color& color);

}  // namespace artgen::ui
