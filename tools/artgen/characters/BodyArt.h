#pragma once
// The three figures' bodies in figure space (see Frame), and the body lines
// every garment follows: shoulders, waist, hips, arms and feet.

#include <functional>

#include "draw/Canvas.h"

namespace artgen::characters {

// Where a figure's body lies, y down from the top of its picture.
struct Body {
    double width;      // figure picture width (centre line at width / 2)
    Point face;        // face centre
    double headScale;  // head parts drawn at this scale of the close-up head
    double neckY;      // top of the neck
    double shoulderY, shoulderHalf;
    double chestY, chestHalf;
    double waistY, waistHalf;
    double hipY, hipHalf;
    double kneeY;
    double ankleY;
    Point elbow, hand;   // of the figure's right arm (viewer's left); the other mirrors it
    double footSpacing;  // feet centres at centre ± this
    Color skin;
    double neckHalf = 26;      // half the neck's width
    double legThickness = 38;  // of the bare legs

    double centre() const { return width / 2; }
    // Mirrors an x of the right side (viewer's left) to side s (-1 right arm, +1 left arm).
    double side(double x, double s) const { return centre() + s * (centre() - x); }
};

class BodyArt {
public:
    static const Body& bride();
    static const Body& bridesmaid();
    static const Body& groom();

    // Bare body: legs, torso, arms, neck and the face (eyes and hair for the others).
    static void bride(Canvas& c);
    static void bridesmaid(Canvas& c);
    static void groom(Canvas& c);
    // The little girl of the hair-styling stage, her hair filling kLittleHair.
    static void littleGirl(Canvas& c);

    // Runs `draw` in head space on the figure's face (the dress-up head), for whole-figure pictures.
    static void onFace(Canvas& c, const Body& b, const std::function<void(Canvas&)>& draw);

    // Path helpers for garments, following a body's lines.
    // The torso from the shoulders (or `topY`) down to `bottomY`, widened by `loose` pixels.
    static void torso(Canvas& c, const Body& b, double topY, double bottomY, double loose);
    // A point along side s's arm: t 0 the shoulder, 0.5 the elbow, 1 the hand.
    static Point armPoint(const Body& b, double s, double t);
    // An arm's sleeve from the shoulder to `length` (0..1 of the way to the hand), as a thick stroke.
    static void sleeve(Canvas& c, const Body& b, double s, double length, const Color& color,
                       double thickness);

private:
    static void figure(Canvas& c, const Body& b);
    // Face, eyes, brows and hair: style 1-10 in `hair`, or the short cut for 0.
    static void drawHead(Canvas& c, const Body& b, int eyes, int hairStyle, const Color& hair);
};

}  // namespace artgen::characters
