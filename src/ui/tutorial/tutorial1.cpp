/*
 * Leads from the choice of a first hero through its confirmation to a slideshow, and from there
 * into the game. The chosen kind travels as the option of the confirmation, which posts it and
 * stores the pets that come back. The slideshow needs no count of its pictures: it asks for the
 * next number until none is found. Skipping and running out of pictures end in the same Finish.
 */
#include "ui/tutorial/tutorial1.hpp"

#include "core/localdata/LocalData.hpp"
#include "protocol/tut.hpp"
#include "rules/utils/Accounts.hpp"
#include "rules/utils/PetUtils.hpp"
#include "ui/Layout.hpp"
#include "ui/common/Kit.hpp"
#include "ui/login/GameStart.hpp"

namespace ui::tutorial {
namespace {

constexpr platform::Size kScreenSize{APP_WIDTH, APP_HEIGHT};
constexpr int kFirstPicture = 2;
constexpr platform::Size kSkipSize{200, 50};

platform::Button PushButton(const Group& parent, std::string_view image, std::string_view pressed, Point at,
                            Callback action) {
  return {parent,
          at,
          {.image = UI_ASSETS_PATH + image, .pressedImage = UI_ASSETS_PATH + pressed, .onRelease = std::move(action)}};
}

}  // namespace

void tutorial1::Build(const Group& dialog) {
  // Covers the screen and keeps touches from reaching what lies beneath.
  AddUiImage(dialog, "ui_bg.png", kScreenCentre).SwallowTouches();
  dialog.AddText(Text("choose_your_main_charactor"), {kPageCentreX, 100},
                 {.size = 30, .colour = kGold, .embossed = true});
  // One row for each hero, 200 apart: the first at y 250, the second at 450, with the name 70
  // below the portrait.
  for (double y = 250; const int petid : utils::kFirstHeroes) {
    kit.Portrait(dialog, petid, {200, y});
    dialog.AddText(Pets().GetPetName(petid), {200, y + 70}, {.size = 30, .embossed = true});
    PushButton(dialog, "heroList/btn_select0.png", "heroList/btn_select1.png", {400, y},
               WhileOpen([this, petid] { Forward<chooseHeroConfirm>(petid); }));
    y += 200;
  }
}

void chooseHeroConfirm::Build(const Group& dialog) {
  Kit::Mask(dialog);
  const Panel panel = Kit::DialogPanel(dialog, "ui_bg.png");
  dialog.AddImage(Pets().GetPetImgPath(options_), kScreenCentre);
  GenerateTextWG(dialog, panel.At(0, -0.3), Text("confirm_to_choose"), 35);
  const Object confirm = PushButton(dialog, "confirm/btn_confirm0.png", "confirm/btn_confirm1.png", panel.At(0, 0.3),
                                    WhileOpen([this] { Choose(); }));
  const Object cancel = PushButton(dialog, "confirm/btn_cancel0.png", "confirm/btn_cancel1.png", panel.At(0, 0.3),
                                   WhileOpen([this] { Back(); }));
  // Both buttons were placed at the same point. Each moves by 0.6 of its own width, which parts
  // equally wide ones with a gap of a fifth of that width.
  confirm.MoveBy({-0.6 * confirm.Width(), 0});
  cancel.MoveBy({0.6 * cancel.Width(), 0});
}

void chooseHeroConfirm::Choose() {
  Post<protocol::ChoosePet>({.petid = options_}, [this](const protocol::AnswerOf<protocol::ChoosePet>& answer) {
    // Without success nothing is stored and the confirmation stays open, so the player can choose
    // again.
    if (!answer.Succeeded()) return;
    Globals().nTutorialStep = TUT_STEP::LEAD_BATTLE_1;
    // Fills team 1 from slot 1 in the order of the answer. The pet enters the inventory before the
    // team refers to it by uid.
    for (int slot = 1; const PetInstance& pet : answer->pets) {
      Local().PetsInv.AddPet(pet);
      Player().UpdatePlayerTeam(1, slot++, pet.uid);
    }
    Forward<tutorialPics>();
  });
}

void tutorialPics::Build(const Group& dialog) {
  const Image background = AddUiImage(dialog, "ui_bg.png", kScreenCentre, kScreenSize);
  background.SwallowTouches();
  // A tap anywhere on the background asks for the next picture; the pictures added above it take
  // no touch handler of their own.
  background.OnTap([this](Point) {
    ShowNext();
    return true;
  });
  pictures_ = dialog.AddGroup();
  const platform::Button skip(dialog, {APP_WIDTH - kSkipSize.width / 2, APP_HEIGHT - kSkipSize.height / 2},
                              {.image = UI_ASSETS_PATH + "btn_small.png",
                               .size = kSkipSize,
                               .label = Text("skip"),
                               .labelStyle = {.size = 35},
                               .onRelease = [this] { Finish(); }});
  skip.OnTouch([label = skip.Label()](const Touch& touch) {
    // Tinted while the finger is down or moving; any other phase turns the label white again.
    const bool pressed = touch.phase == Phase::Began || touch.phase == Phase::Moved;
    label.SetColour(pressed ? Colour{120, 53, 128} : kWhite);
    return true;
  });
  // Set here and not just once, so building the dialog again starts the show from the first
  // picture.
  next_ = kFirstPicture;
  ShowNext();
}

void tutorialPics::ShowNext() {
  pictures_.RemoveChildren();
  // The number is padded to two digits, so 2 gives "tutorial 02.png". It advances even when the
  // file is missing.
  const Image picture = pictures_.TryAddImage(UI_ASSETS_PATH + fmt::format("tutorial/tutorial {:02}.png", next_++));
  // With pictures 02 to 05, Build shows 02, three taps show the rest, and the fourth finds no 06
  // and finishes. If 02 itself is missing, Build goes straight to the game.
  if (!picture) return Finish();
  picture.SetSize(kScreenSize);
  // Starts one screen width to the left and transparent, then slides in and fades up together.
  picture.Place(Ref::TopLeft, {-APP_WIDTH, 0});
  picture.SetAlpha(0);
  picture.Animate({.time = 300, .x = 0, .alpha = 1, .easing = easing::OutExpo});
}

void tutorialPics::Finish() {
  // Takes the slideshow down before the game start is called, so the two do not overlap.
  CleanUp();
  login::GameStart(app_);
}

}  // namespace ui::tutorial
