#include "ui/login/GameStart.hpp"

#include "core/Services.hpp"
#include "game/gameState.hpp"
#include "protocol/tut.hpp"
#include "ui/Scenes.hpp"
#include "ui/battle/BattleSceneParams.hpp"
#include "ui/bottomOverlay.hpp"
#include "ui/common/AnnouncementFrame.hpp"
#include "ui/common/PanelConfirm.hpp"
#include "ui/login/CredentialRules.hpp"
#include "ui/module/Bars.hpp"
#include "ui/module/Records.hpp"
#include "ui/module/Requests.hpp"
#include "ui/module/SceneChanges.hpp"
#include "ui/module/Tutorial.hpp"
#include "ui/prizeSpin/Draws.hpp"

namespace ui::login {
namespace {

constexpr const char* kGreeting =
    "我是星弦客洛米亞，歡迎你成為我們的一員，現在你將隨著我一同經歷這段旅程，一起拯救這個世界！";
constexpr const char* kTrainingFirst = "在踏上旅程的一開始，訓練是不可少的，藉由這個訓練你將更了解該如何進行戰鬥。";

class Router : public Module,
               public Requests<Router>,
               public Bars<Router>,
               public Tutorial<Router>,
               public Records<Router>,
               public SceneChanges<Router> {
 public:
  using Module::Module;

  void Start() {
    ShowBars(true);
    Local().gallery.loadState();
    ReportALostStep();
    if (TutorialStep() <= TUT_STEP::FINAL) return EnterTutorial();
    if (!OfferUnfinishedBattle()) Announce();
  }

  bool ResumeTutorial() {
    if (TutorialStep() > TUT_STEP::FINAL) return false;
    Resynchronize<protocol::PlayerCategory, protocol::PetCategory, protocol::FateCategory>([this] {
      RemoveMask();
      PassAPaidDraw();
      Start();
    });
    return true;
  }

 private:
  /// A step's report, and its one retry, can both be lost; the last report has no later one to make up for it. At a
  /// login the device's step is the larger, and the server is told it, as the report would have.
  void ReportALostStep() {
    if (Local().tutstep <= Player().ServerStep()) return;
    Post<protocol::StepComplete>({.step = std::min(Local().tutstep, TUT_STEP::BIND_ACC)});
  }

  /// The step is stored before the transfer is sent. Had that never arrived, the next step would point at a hero who
  /// has no fate to enhance.
  void RepeatALostTransfer() {
    if (TutorialStep() != TUT_STEP::FATE_ENHACE) return;
    const auto wearsAFate = [](const auto& entry) {
      return entry.second.petid == TUT_ID::LOMIYA && entry.second.HaveFate();
    };
    if (std::ranges::any_of(Local().PetsInv.GetInv(), wearsAFate)) return;
    Local().tutstep = Globals().nTutorialStep = TUT_STEP::FATE_TRANSFER;
    RefreshStats();
  }

  /// The feed goes after the step's report, and is lost with a lost reply or with a kill before it went out. While the
  /// player still holds the hero that the lesson feeds, the lesson is done again on this device: a feed that the server
  /// made, and whose reply was lost, is answered again when the lesson sends it again.
  void RepeatALostFeed() {
    if (TutorialStep() != TUT_STEP::LEAD_BATTLE_2) return;
    const auto isTheFood = [](const auto& entry) { return entry.second.petid == TUT_ID::HERO_UPGRADE_MATERIAL; };
    if (std::ranges::none_of(Local().PetsInv.GetInv(), isTheFood)) return;
    Globals().nTutorialStep = TUT_STEP::HERO_UPGRADE;
    RefreshStats();
  }

  /// A draw whose reply named no hero that the game knows has been paid all the same, and the premium currency that
  /// the tutorial hands out for it is spent: the draw cannot be made again, so its step is saved and the guide goes on.
  void PassAPaidDraw() {
    if (TutorialStep() != TUT_STEP::DRAW_HERO) return;
    const prizeSpin::DrawMode theTutorialsDraw{.kind = prizeSpin::DrawKind::pet, .currency = prizeSpin::Currency::bc};
    if (Player().bc >= Get<prizeSpin::Draws>().Price(theTutorialsDraw)) return;
    SaveStep(TUT_STEP::DRAW_HERO);
  }

  void EnterTutorial() {
    RepeatALostTransfer();
    RepeatALostFeed();
    GotoScene(scenes::HeroTab);
    AttachAvatar(TUT_STEP::WELCOME1, {kGreeting, kTrainingFirst}, [this] {
      ++Globals().nTutorialStep;
      AttachMaskTo(TUT_STEP::LEAD_BATTLE_1, Get<btmOverlay>().GetBattleIcon(), {.verticalArrow = true});
    });
  }

  bool OfferUnfinishedBattle() {
    const auto& file = Get<game::gameState>();
    if (!file.checkState()) return false;
    const std::optional<game::SavedBattle> saved = file.loadState();
    // A kill can leave the file of a battle that the server has closed.
    if (!saved || utils::BattleKey(saved->setup.instanceID, saved->battleID) != Player().instanceid) {
      file.clearState();
      return false;
    }
    auto& question = Get<confirmToBuy>();
    question.SetConfirmCallBack([this, saved] { battle::EnterBattle(app_, *saved); });
    question.SetCancelCallBack([this] {
      Get<game::gameState>().clearState();
      Announce();
    });
    question.Init({.title = Text("ongoing_battle_found"), .msg = Text("continue_previous_battle"), .yOffset = 100});
    return true;
  }

  void Announce() {
    if (Local().NewDayLogin) return AnnounceBefore({scenes::SettingsTab, {.show_login_award = true}});
    if (Local().MailInv.GetMailCount() == 0) return AnnounceBefore({scenes::BattleTab, {}});
    Get<CredentialRules>().Tell(Text("mail_to_collect"));
    AnnounceBefore({scenes::FriendsTab, {.show_mail = true}});
  }

  void AnnounceBefore(SceneVisit visit) {
    Get<AnnouncementFrame>().Init([=, this] { GotoScene(visit); });
  }
};

}  // namespace

void GameStart(App& app) { app.Get<Router>().Start(); }
bool ResumeTutorial(App& app) { return app.Get<Router>().ResumeTutorial(); }

}  // namespace ui::login
