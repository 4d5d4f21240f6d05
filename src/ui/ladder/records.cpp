#include "ui/ladder/records.hpp"

#include "core/httpHandler/Form.hpp"
#include "core/httpHandler/Reply.hpp"
#include "game_pvp/pvp_scene.hpp"
#include "ui/ladder/ladderToday.hpp"
#include "ui/pvp/PvPKit.hpp"

namespace ui::ladder {

void records::OnEnterTransition() {
  constexpr double kFadeMs = 400;
  FadeIn(kFadeMs, easing::Linear);
}

void records::Build(const Group& page) {
  constexpr Point kAsTheTabs{0, 31};
  const std::vector<DefenceRecord> defences = Get<ladderToday>().ladderRecords();
  const auto draw = [this, defences](const Group& row, int number) {
    DrawRow(row, number, defences[defences.size() - number]);
  };
  AddList(*this, page.AddGroup(kAsTheTabs),
          {.heading = "ladder/ladder_records/topbar.png", .rows = static_cast<int>(defences.size()), .draw = draw});
  TitleStrip(page, Text("ladder_records"), [this] { Back(); });
}

void records::DrawRow(const Group& row, int number, const DefenceRecord& record) const {
  constexpr double kNumberX = 50, kNameX = 212, kMarkX = 384, kPlayX = 500;
  DrawNumber(row, std::to_string(number), kNumberX);
  pvp::PvPKit::RankName(row, record.nickname, record.pvp_rank, {kNameX, kRowMiddle}, {.size = 30, .maxWidth = 220});
  AddUiImage(row, record.winner == 2 ? "ladder/ladder_records/win.png" : "ladder/ladder_records/lose.png",
             {kMarkX, kRowMiddle});
  kit.ImageButton(row, "ladder/ladder_records/play.png", {kPlayX, kRowMiddle}, [this, id = record.id] { Replay(id); });
}

void records::Replay(const std::string& id) const {
  Post("pvp/getReplayDetail.php", SignedForm().Typed("replayid", id), [this](const Reply& reply) {
    if (!reply.Succeeded()) return;
    const platform::Json replay = reply["replay"], result = replay["result"];
    Get<game_pvp::pvp_scene>().Open({.battle_type = game_pvp::BattleType::Ladder,
                                     .team1 = game_pvp::PvPTeamRecord::FromReply(replay["team1"]),
                                     .team2 = game_pvp::PvPTeamRecord::FromReply(replay["team2"]),
                                     .winner = result["winner"].Int(),
                                     .honor_gain = result["honor_gain"].AsInt(),
                                     .ladder_rank = result["new_rank"].AsInt(),
                                     .def_result = true,
                                     .is_ladder_record = true},
                                    replay["setting"]);
  });
}

}  // namespace ui::ladder
