/*
 * Shows the player's past defences from the list that ladderToday keeps, so opening the page sends
 * no request of its own. Build copies that list and has DrawRow draw one defence per row. A row's
 * play button passes the defence's id to Replay, which fetches the whole fight and opens the
 * battle scene with it.
 */
#include "ui/ladder/records.hpp"

#include "game_pvp/pvp_scene.hpp"
#include "protocol/pvp_ladder.hpp"
#include "ui/ladder/ladderToday.hpp"
#include "ui/pvp/PvPKit.hpp"

namespace ui::ladder {

void records::OnEnterTransition() {
  constexpr double kFadeMs = 400;
  FadeIn(kFadeMs, easing::Linear);
}

void records::Build(const Group& page) {
  // Matches the tabAreaTop of 31 that laddermain gives its tabs; change both together, or the
  // lists no longer start at the same height.
  constexpr Point kAsTheTabs{0, 31};
  const std::vector<protocol::LadderDefence> defences = Get<ladderToday>().ladderRecords();
  // Row numbers count from 1 while the list is oldest first, hence the reversed index: of 3
  // defences, row 1 reads index 2, the newest, and row 3 reads index 0. The lambda owns its copy,
  // so a later fetch cannot shift the rows under it.
  const auto draw = [this, defences](const Group& row, int number) {
    DrawRow(row, number, defences[defences.size() - number]);
  };
  AddList(*this, page.AddGroup(kAsTheTabs),
          {.heading = "ladder/ladder_records/topbar.png", .rows = static_cast<int>(defences.size()), .draw = draw});
  TitleStrip(page, Text("ladder_records"), [this] { Back(); });
}

void records::DrawRow(const Group& row, int number, const protocol::LadderDefence& record) const {
  constexpr double kNumberX = 50, kNameX = 212, kMarkX = 384, kPlayX = 500;
  DrawNumber(row, std::to_string(number), kNumberX);
  pvp::PvPKit::RankName(row, record.nickname, record.pvp_rank, {kNameX, kRowMiddle}, {.size = 30, .maxWidth = 220});
  // The player defends as team 2, so winner 2 is the player's win and any other value is drawn as
  // a loss.
  AddUiImage(row, record.winner == 2 ? "ladder/ladder_records/win.png" : "ladder/ladder_records/lose.png",
             {kMarkX, kRowMiddle});
  // Captures the id by value, since the button outlives the reference to the record.
  kit.ImageButton(row, "ladder/ladder_records/play.png", {kPlayX, kRowMiddle}, [this, id = record.id] { Replay(id); });
}

void records::Replay(int id) const {
  Post<protocol::GetReplayDetail>({.replayid = id},
                                  [this](const protocol::AnswerOf<protocol::GetReplayDetail>& answer) {
                                    // Without a fight to show, the list simply stays open.
                                    if (!answer.Succeeded()) return;
                                    const protocol::DefenceReplay& replay = answer->replay;
                                    Get<game_pvp::pvp_scene>().Open({.battle_type = game_pvp::BattleType::Ladder,
                                                                     .team1 = replay.team1,
                                                                     .team2 = replay.team2,
                                                                     .winner = replay.result.winner,
                                                                     .honor_gain = replay.result.honor_gain,
                                                                     .ladder_rank = replay.result.new_rank,
                                                                     .def_result = true,
                                                                     .is_ladder_record = true},
                                                                    replay.setting);
                                  });
}

}  // namespace ui::ladder
