/*
 * Resolves the shortcuts through the app's services on each call and keeps nothing itself.
 * Globals, Local, Player and Data return references to the services' own objects, while Pets and
 * Fates build a new helper over the game data.
 */
#include "ui/module/Records.hpp"

#include "core/Services.hpp"
#include "rules/utils/FateUtils.hpp"
#include "rules/utils/PetUtils.hpp"

namespace ui::records {

core::Globals& Globals(App& app) { return app.Services().globals; }
core::LocalData& Local(App& app) { return app.Services().LocalData; }
core::PlayerInv& Player(App& app) { return Local(app).PlayerInv; }
const utils::GameData& Data(App& app) { return app.Services().gameData; }
utils::PetUtils Pets(App& app) { return utils::PetUtils(Data(app)); }
utils::FateUtils Fates(App& app) { return utils::FateUtils(Data(app)); }
double Constant(App& app, std::string_view key) { return Data(app).Constant(key); }

}  // namespace ui::records
