// The constants that the whole game and its server share: ids, asset folders and the tutorial's tables. The screen's
// layout is the drawing layer's, in ui/Layout.hpp.
#pragma once

#include <string>
#include <string_view>

/// Added to a user id wherever a player id is shown.
constexpr int USER_ID_BASE_NUM = 100000000;
/// Whether the features tied to the other edition are offered.
constexpr bool VTMOBILELINK = true;
constexpr std::string_view DEFINED_LANGUAGE = "zh-tw";
constexpr std::string_view DEFINED_FONT = "HanWangZonYiBold";
constexpr std::string_view UI_CLASS_PATH = "ui.";

/// A folder of the resources: `UI_ASSETS_PATH + "main/cat2.png"` is the path of a file in it.
struct AssetFolder {
  std::string_view path;
  std::string operator+(std::string_view file) const { return std::string(path).append(file); }
};

constexpr AssetFolder UI_ASSETS_PATH{"ui/UIassets/ui_tav/"};
constexpr AssetFolder RESOURCE_PATH{"resource/"};
constexpr AssetFolder RESOURCE_UI_PATH{"resource/ui/"};
constexpr AssetFolder RESOURCE_VFX_PATH{"resource/vfx/"};
constexpr AssetFolder RESOURCE_PETS_PATH{"resource/pets/"};
constexpr AssetFolder RESOURCE_PETS_PORTRAIT_PATH{"resource/pets/portrait/"};
constexpr AssetFolder RESOURCE_FATE_PATH{"resource/fate/"};
constexpr AssetFolder RESOURCE_BALLS_PATH{"resource/balls/"};
constexpr AssetFolder RESOURCE_AUDIO_PATH{"resource/audio/"};
constexpr std::string_view MASK_FILE_PATH = "ui/UIassets/ui_tav/mask-562x600.png";

/// The tutorial's steps, in order.
namespace TUT_STEP {
constexpr int WELCOME1 = 1;
constexpr int LEAD_BATTLE_1 = 2;
constexpr int TEAM_FORMATION = 3;
constexpr int HERO_UPGRADE = 4;
constexpr int LEAD_BATTLE_2 = 5;
constexpr int FATE_TRANSFER = 6;
constexpr int FATE_ENHACE = 7;
constexpr int LEAD_BATTLE_3 = 8;
constexpr int DRAW_HERO = 9;
constexpr int DAILY_AWARD = 10;
constexpr int FINAL = 11;
constexpr int BIND_ACC = 12;
/// Matches no step; held until the player record gives the real one.
constexpr int kUnknown = 100;
}  // namespace TUT_STEP

/// The tutorial hands out the premium currency for its hero draw at the start, so until that draw is done nothing else
/// may spend it.
constexpr bool KeepsPremiumForTheDraw(int step) { return step <= TUT_STEP::DRAW_HERO; }
constexpr std::string_view kPremiumKeptForTheDraw = "bc_kept_for_tutorial_draw";

/// The heroes and fates that the tutorial points at.
namespace TUT_ID {
constexpr int LOMIYA = 245;
constexpr int HERO_UPGRADE_MATERIAL = 57;
constexpr int TEAM_FORMATION = 193;
constexpr int HERO_TRANSFER_FATE = 130;
constexpr int FATE_ENHACE_MATERIAL = 1;
}  // namespace TUT_ID
