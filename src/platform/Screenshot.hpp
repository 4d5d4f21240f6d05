// Pictures of a display that has no window, drawn by the same code that fills one.
#pragma once

#include <filesystem>

#include "platform/Display.hpp"

namespace platform {

bool SaveScreenshot(const Display& display, const std::filesystem::path& file);
Colour ReadPixel(const Display& display, Point at);

}  // namespace platform
