// Where a player goes once logged in: to the tutorial, back into an unfinished battle, or through the announcement to
// the login award, the mailbox or the battle tab.
#pragma once

class App;

namespace ui::login {

void GameStart(App& app);

}  // namespace ui::login
