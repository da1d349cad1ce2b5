#include "store/ui/save_game.h"

#include "board/ui/tile_in_hand.h"
#include "screen/game.h"
#include "startup/saved_match.h"
#include "screen/notice.h"

namespace {

// Marks a press of Save that waits for the next deal; goes with the screen.
class WaitingSave : public eng::Element {
 public:
  WaitingSave() {
    kind = "waiting save";
    visible = false;
  }
};

constexpr const char* kSaveNoticeKinds[] = {"save successful notice", "save failed notice", "nothing to save notice"};

// One save notice at a time: a new one replaces any still shown.
void show_save_notice(Game& g, const char* kind, const char* text, bool holds_rulesup) {
  for (Notice* n : g.engine.all<Notice>())
    for (const char* k : kSaveNoticeKinds)
      if (n->kind == k) n->destroy();
  NoticeLook look;
  look.kind = kind;
  look.text = text;
  look.holds_rulesup = holds_rulesup;
  show_notice(g, look);
}

void save_now(Game& g) {
  if (save_match(g.state))
    show_save_notice(g, "save successful notice", kSaveSuccessfulText, true);
  else
    show_save_notice(g, "save failed notice", kSaveFailedText, false);
}

void refuse(Game& g) { show_save_notice(g, "nothing to save notice", kNothingToSaveText, false); }

// After the player's tile has landed (or before the first deal, while the
// computer opens) and until the next tile is dealt.
bool move_under_way(Game& g) { return tile_in_hand(g) == nullptr && g.state.screen.flying == 0; }

bool take_waiting(Game& g) {
  WaitingSave* w = g.engine.first<WaitingSave>();
  if (w == nullptr) return false;
  w->destroy();
  return true;
}

}  // namespace

void press_save(Game& g) {
  GameState& s = g.state;
  g.engine.play_sound("button", s.settings.volume);
  if (s.match.already_ended == 1) {
    refuse(g);
  } else if (move_under_way(g)) {
    if (g.engine.first<WaitingSave>() == nullptr) g.engine.create<WaitingSave>(0, 0);
  } else {
    save_now(g);
  }
}

void save_if_waiting(Game& g) {
  if (take_waiting(g)) save_now(g);
}

void refuse_waiting_save(Game& g) {
  if (take_waiting(g)) refuse(g);
}
