#pragma once
// The landmarks of the bride's face in head space (see Frame: origin at the face
// centre, y down, close-up units), shared by the drawings of her head's parts.

#include "characters/CharacterGeometry.h"
#include "characters/Frame.h"

namespace artgen::characters::headpoints {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kSides[] = {-1.0, 1.0};

inline constexpr Point kEyes = Frame::down(head::kEyes);
inline constexpr Point kBrows = Frame::down(head::kBrows);
inline constexpr Point kMouth = Frame::down(head::kMouth);
inline constexpr Point kCheeks = Frame::down(head::kCheeks);
inline constexpr Point kLobes = Frame::down(head::kEarLobes);

// The centre of the eye on `side` (-1 her right, on the picture's left; 1 the other).
constexpr double eyeX(double side) { return side * head::kEyeSpacing; }

}  // namespace artgen::characters::headpoints
