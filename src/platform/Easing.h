#pragma once

namespace sl {

// The easing curves tweens use. Each maps progress 0..1 to eased progress with ease(e, 0) = 0 and
// ease(e, 1) = 1.
enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutBounce };

double ease(Ease curve, double t);

// Offset curve of a punch: 0 at both ends, swinging |vibrato| half-waves that die away linearly;
// swings to the far side are scaled by elasticity (0 keeps it on one side, 1 swings fully).
double punch(double t, int vibrato, double elasticity);

} // namespace sl
