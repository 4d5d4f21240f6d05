/*
 * Computes transition values directly from the elapsed time, without state; the combined curves
 * join an accelerating half to a decelerating one.
 */
#include "platform/Easing.hpp"

#include <cmath>

namespace platform::easing {
namespace {

// Each half covers c / 2 at double speed: InOutQuad at t = 0.75 d calls OutQuad at 0.5 d and
// yields b + 0.875 c.
double InThenOut(Easing in, Easing out, double t, double d, double b, double c) {
  return t < d / 2 ? in(t * 2, d, b, c / 2) : out(t * 2 - d, d, b + c / 2, c / 2);
}

}  // namespace

double Linear(double t, double d, double b, double c) { return b + c * t / d; }
double InQuad(double t, double d, double b, double c) { return b + c * (t / d) * (t / d); }
double OutQuad(double t, double d, double b, double c) { return b + c * (t / d) * (2 - t / d); }
double InOutQuad(double t, double d, double b, double c) { return InThenOut(InQuad, OutQuad, t, d, b, c); }
// At t = 0 the formula alone would give b + c / 1024, hence the exact start.
double InExpo(double t, double d, double b, double c) { return t <= 0 ? b : b + c * std::exp2(10 * (t / d - 1)); }
double OutExpo(double t, double d, double b, double c) { return t >= d ? b + c : b + c * (1 - std::exp2(-10 * t / d)); }
double InOutExpo(double t, double d, double b, double c) { return InThenOut(InExpo, OutExpo, t, d, b, c); }

}  // namespace platform::easing
