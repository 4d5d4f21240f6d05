// The curves along which a transition runs.
#pragma once

namespace platform {

/// The value at time t of a change that lasts d, starts at b and changes by c.
using Easing = double (*)(double t, double d, double b, double c);

namespace easing {

double Linear(double t, double d, double b, double c);
double InQuad(double t, double d, double b, double c);
double OutQuad(double t, double d, double b, double c);
double InOutQuad(double t, double d, double b, double c);
double InExpo(double t, double d, double b, double c);
double OutExpo(double t, double d, double b, double c);
double InOutExpo(double t, double d, double b, double c);

}  // namespace easing
}  // namespace platform
