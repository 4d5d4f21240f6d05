// Where a player goes once logged in: to the tutorial, back into an unfinished battle, or through the announcement to
// the login award, the mailbox or the battle tab.
#pragma once

class App;

namespace ui::login {

void GameStart(App& app);
/// For a request that is refused under the spotlight, whose hole would lead nowhere any more: fetches the player's data
/// and takes the tutorial up as a login does. False once the tutorial is over.
bool ResumeTutorial(App& app);

}  // namespace ui::login
