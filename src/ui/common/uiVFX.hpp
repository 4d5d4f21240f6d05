// The sprite effects of the growth pages. Each is drawn in the group given, which is the stage for screen positions,
// and removes itself when it has played.
#pragma once

#include "ui/Module.hpp"

namespace ui::uiVFX {

void FateGlowEffect(const Group& parent, Point at, double time);
/// A beam between two points, from one of two sheets.
void FateLineEffect(const Group& parent, Point from, Point to, double time, platform::Random& random);
void FateLvlUpGlowEffect(const Group& parent, Point at, double time);
Sprite FateLvlupEffect(const Group& parent, Point at, double size, double time, Callback onEnd = {});
Sprite PetEvoBGEffect(const Group& parent, Point at, double size, double time, Callback onEnd = {});
Sprite PetEvolveEffect(const Group& parent, Point at, double size, double time, Callback onEnd = {});
/// Stands on the point, and loops until the caller removes it.
Sprite PetEvolveDotEffect(const Group& parent, Point bottom, std::string_view kind);
void loadPetPortraitGloss(const Group& parent, Point at, platform::Size size, double time);

/// To the scale 1.2, and back to what it was.
void EnlargeAndShrink(const Object& object, double time);

}  // namespace ui::uiVFX
