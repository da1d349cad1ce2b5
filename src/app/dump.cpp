/*
 * Turns a running game into one JSON object. Two tables pair each key with a small reader and
 * supply most scalars and lists; the two move records add theirs to the same objects under keys
 * built from the side and the word length. dump_state runs these first, then adds the tile blocks,
 * the grids, the review if it is up, and the engine's elements, texts and sounds. Taking the
 * sounds changes the engine, so a dump is not a pure read.
 */
#include "app/dump.h"

#include <string>

#include "board/ui/tile_body.h"
#include "board/ui/tile_in_hand.h"
#include "endgame/ui/review_screen.h"
#include "screen/game.h"

namespace {
using nlohmann::json;

// A zero character means no letter and becomes an empty string; otherwise the result is a string
// of one character. Passing a bare char to the json library would store its number instead.
std::string letter(char c) { return c ? std::string(1, c) : std::string(); }

// Converts one by one, because the library would write an array of char as a list of numbers. The
// output keeps the array's order and length, with an empty string wherever the character is zero.
template <std::size_t N>
json letters_of(const std::array<char, N>& chars) {
  json letters = json::array();
  for (char c : chars) letters.push_back(letter(c));
  return letters;
}

// The outer list is by row and the inner by column, so a reader indexes [row][column], while
// Grid::at takes the column first. drawn_tiles_mismatch relies on this order. The convert function
// decides how a cell is written, which lets letter grids and number grids share the loop.
template <class T, class F>
json rows_of(const Grid<T>& g, F convert) {
  json rows = json::array();
  for (int r = 0; r < g.rows(); ++r) {
    json row = json::array();
    for (int c = 0; c < g.columns(); ++c) row.push_back(convert(g.at(c, r)));
    rows.push_back(row);
  }
  return rows;
}

// Every scalar and list of the dump: its key (the name scripts, the soak and
// outside tools read) and where its value lives. Keys keep their old names
// when the fields are renamed; this table is the one place that maps them.
struct DumpKey {
  const char* key;
  // A plain function pointer, so a reader can hold no state of its own: what it reports must be
  // reachable from the two arguments. Both are const, which keeps a table entry from assigning to
  // the game's fields.
  json (*read)(const GameState& s, const ScreenRefs& r);
};

// The lambda captures nothing, which is what lets it convert to the function pointer in DumpKey.
// The expression is evaluated anew at each read, not when the table is built. The void casts quiet
// warnings about the argument an entry does not use. A comma in the value must stand inside
// parentheses, as in the completter entry, or the preprocessor takes it for a further macro
// argument.
#define DUMP_KEY(key, value) \
  DumpKey { key, [](const GameState& s, const ScreenRefs& r) -> json { (void)s; (void)r; return value; } }

// A key must be unique within its table, since a repeated one would overwrite the earlier value
// without any error. Two keys may share a field, as Voffset and topedge do. drawn_tiles_mismatch
// needs ns, squaresize, old_Hoffset and Voffset to turn positions into cells, so those four must
// keep both their names and their meaning.
const DumpKey kValues[] = {
    // Display and board geometry.
    DUMP_KEY("w", s.display.w),
    DUMP_KEY("h", s.display.h),
    DUMP_KEY("hypoheight", s.display.visible_height),
    DUMP_KEY("adjustedh", s.display.layout_height),
    DUMP_KEY("is_tablet", s.display.is_tablet),
    DUMP_KEY("theratio", s.display.text_scale),
    DUMP_KEY("theratio3", s.display.medal_text_scale),
    DUMP_KEY("Voffset", s.display.board_top),
    DUMP_KEY("topedge", s.display.board_top),
    DUMP_KEY("bottomedge", s.display.board_bottom),
    DUMP_KEY("old_Hoffset", s.display.board_left),
    DUMP_KEY("Hoffset", s.display.side_margin),
    DUMP_KEY("left_center", s.display.left_center),
    DUMP_KEY("right_center", s.display.right_center),
    DUMP_KEY("pps", s.display.points_line_y),
    DUMP_KEY("draw_words_multiplier", s.display.word_list_scale),
    DUMP_KEY("play_points_size", s.display.play_points_size),
    DUMP_KEY("score_text_m", s.display.score_label_scale),
    DUMP_KEY("score_number_m", s.display.score_number_scale),
    DUMP_KEY("temp_button_size", s.display.top_button_scale),
    DUMP_KEY("temp_font_size", s.display.top_label_yscale),
    DUMP_KEY("temp_vert_size", s.display.top_label_xscale),
    DUMP_KEY("star_size", s.display.spark_scale),
    DUMP_KEY("ratio2", s.display.menu_scale),
    DUMP_KEY("col1", s.display.menu_column_shift),
    DUMP_KEY("rules_text_size", s.display.rules_text_size),
    DUMP_KEY("rulesll", s.display.rules_wrap),
    DUMP_KEY("medaltg", s.display.medal_line_gap),
    DUMP_KEY("fmtg", s.display.medal_message_step),
    DUMP_KEY("ns", s.position.board.cells_per_side),
    DUMP_KEY("squaresize", s.position.board.cell_size),
    // Settings.
    DUMP_KEY("difficulty_set", s.settings.chosen_level),
    DUMP_KEY("set_defense", s.settings.chosen_strategy_weight),
    DUMP_KEY("tl_set", s.settings.tiles_per_side),
    DUMP_KEY("go_first", s.settings.go_first),
    DUMP_KEY("score_2_letter_words", s.settings.score_2_letter_words),
    DUMP_KEY("vol", s.settings.volume),
    // The match.
    DUMP_KEY("difficulty", s.match.difficulty),
    DUMP_KEY("defense", s.match.defense),
    DUMP_KEY("tl", s.position.tiles_left),
    DUMP_KEY("score", s.position.score),
    DUMP_KEY("printscore", s.screen.shown_score),
    DUMP_KEY("comp_score", s.position.comp_score),
    DUMP_KEY("rulesup", s.screen.panel_up),
    DUMP_KEY("hint_up", s.screen.hint_up),
    DUMP_KEY("computer_thinking", s.screen.computer_thinking),
    DUMP_KEY("flying", s.screen.flying),
    DUMP_KEY("flipping", s.screen.flipping),
    DUMP_KEY("dragging", s.screen.dragging),
    DUMP_KEY("flipcount", s.screen.flip_count),
    DUMP_KEY("lateflipper", s.screen.flip_reminder_shown),
    DUMP_KEY("letterangle", s.screen.letter_width),
    DUMP_KEY("letterxoffset", s.screen.letter_shift),
    DUMP_KEY("tile_cross_left", s.screen.tile_cross_left),
    DUMP_KEY("cellx", s.screen.target_column),
    DUMP_KEY("celly", s.screen.target_row),
    DUMP_KEY("inc", s.screen.first_cloud_speed),
    DUMP_KEY("l_inc", s.screen.second_cloud_speed),
    DUMP_KEY("undo_clicked", s.screen.undo_pressed),
    DUMP_KEY("destroyed_comp_tile", s.screen.computer_tile_removed),
    DUMP_KEY("load_game", s.screen.load_game),
    DUMP_KEY("reloaded", s.match.reloaded),
    DUMP_KEY("reload_frontletter", letter(s.match.resumed_front)),
    DUMP_KEY("reload_backletter", letter(s.match.resumed_back)),
    DUMP_KEY("go_first_play", s.match.computer_opens),
    DUMP_KEY("need_tips", s.match.hints_seen),
    DUMP_KEY("playedgame", s.screen.match_played),
    DUMP_KEY("already_ended", s.match.already_ended),
    DUMP_KEY("hint_text", s.screen.hint_text),
    // The tile in hand.
    DUMP_KEY("deckcount", s.position.deck.turn_number),
    DUMP_KEY("current_evenjob", s.position.deck.current_tile),
    DUMP_KEY("frontletter", letter(s.position.deck.front_face)),
    DUMP_KEY("backletter", letter(s.position.deck.back_face)),
    DUMP_KEY("currentletter", letter(s.position.deck.face_up)),
    DUMP_KEY("showframe", s.position.deck.face_up_picture),
    // The player's check and the computer's working values.
    DUMP_KEY("p_direction", s.check.scoring_lines),
    DUMP_KEY("p_direction_check", s.check.points_at_last_scoring_line),
    DUMP_KEY("comp_check_score", s.ai.face_points),
    DUMP_KEY("comp_threat", s.ai.own_threat),
    DUMP_KEY("threat_direction_counter", s.ai.current_line),
    DUMP_KEY("player_threat", s.ai.player_threat),
    DUMP_KEY("empty_value", s.ai.own_threat_when_empty),
    DUMP_KEY("empty_value_check", s.ai.in_empty_pass ? 1 : 0),
    DUMP_KEY("total_threat_score", s.ai.threat_rating),
    DUMP_KEY("total_AI", s.ai.face_rating),
    DUMP_KEY("letter1max", s.ai.best_front_rating),
    DUMP_KEY("letter2max", s.ai.best_back_rating),
    DUMP_KEY("ai_choice", s.ai.chosen_rank),
    DUMP_KEY("final_comp_letter", letter(s.ai.placed_face)),
    DUMP_KEY("firstplay", s.ai.fallback_count),
    DUMP_KEY("varydif_counter", s.ai.strength_cycle_move),
    DUMP_KEY("varydif", s.tables.strategy_varies),
    // Records kept between runs.
    DUMP_KEY("a_direction2", s.records.lines_medal_2),
    DUMP_KEY("a_direction3", s.records.lines_medal_3),
    DUMP_KEY("a_direction4", s.records.lines_medal_4),
    DUMP_KEY("good_d_20", s.records.hold_medal_20),
    DUMP_KEY("good_d_15", s.records.hold_medal_15),
    DUMP_KEY("good_d_10", s.records.hold_medal_10),
    DUMP_KEY("highplay25", s.records.big_play_medal_25),
    DUMP_KEY("highplay50", s.records.big_play_medal_50),
    DUMP_KEY("highplay75", s.records.big_play_medal_75),
    // The celebrations' word numbers per length and spark colours.
    DUMP_KEY("control2", r.trail_word[2]),
    DUMP_KEY("control3", r.trail_word[3]),
    DUMP_KEY("control4", r.trail_word[4]),
    DUMP_KEY("control5", r.trail_word[5]),
    DUMP_KEY("control2c", r.comp_trail_word[2]),
    DUMP_KEY("control3c", r.comp_trail_word[3]),
    DUMP_KEY("control4c", r.comp_trail_word[4]),
    DUMP_KEY("control5c", r.comp_trail_word[5]),
    DUMP_KEY("pcolor", r.player_spark_colour),
    DUMP_KEY("pcolor2", r.player_spark_fade),
    DUMP_KEY("ccolor", r.comp_spark_colour),
    DUMP_KEY("ccolor2", r.comp_spark_fade),
    DUMP_KEY("tsizeinc", r.comp_tile_shrink_step),
    // The end of the match.
    DUMP_KEY("end_text", s.endgame.end_text),
    DUMP_KEY("medal_message_1", s.endgame.hold_caption[0]),
    DUMP_KEY("medal_message_2", s.endgame.hold_caption[1]),
    DUMP_KEY("medal_message_3", s.endgame.hold_caption[2]),
    DUMP_KEY("medal_message_1_dir", s.endgame.direction_caption[0]),
    DUMP_KEY("medal_message_2_dir", s.endgame.direction_caption[1]),
    DUMP_KEY("medal_message_3_dir", s.endgame.direction_caption[2]),
    DUMP_KEY("medal_message_1_score", s.endgame.play_caption[0]),
    DUMP_KEY("medal_message_2_score", s.endgame.play_caption[1]),
    DUMP_KEY("medal_message_3_score", s.endgame.play_caption[2]),
};

// Kept apart from kValues because these entries yield arrays and end up under "lists". Single
// characters go through letter or letters_of so that they come out as text. dump_state copies
// completter from here into the computer's tile block, so that key has to stay.
const DumpKey kLists[] = {
    DUMP_KEY("high_scores", s.records.high_scores),
    DUMP_KEY("high_scores25", s.records.high_scores25),
    DUMP_KEY("high_scores30", s.records.high_scores30),
    DUMP_KEY("high_scores35", s.records.high_scores35),
    DUMP_KEY("evenjob", s.position.deck.player_deck),
    DUMP_KEY("comp_evenjob", s.position.deck.computer_deck),
    DUMP_KEY("Letter_Array", letters_of(s.position.deck.tile_faces)),
    DUMP_KEY("completter", json::array({letter(s.ai.tile.front), letter(s.ai.tile.back)})),
    DUMP_KEY("threat_direction", s.ai.own_threat_by_line),
    DUMP_KEY("ranked_score", s.ai.ranked_rating),
    DUMP_KEY("ranked_xpos", s.ai.ranked_column),
    DUMP_KEY("ranked_ypos", s.ai.ranked_row),
};

#undef DUMP_KEY

// Reads the half-open range from first up to but not including last. The result starts as null and
// becomes an object at the first assignment; an empty range would therefore return null, not an
// empty object.
json read_all(const DumpKey* first, const DumpKey* last, const GameState& s, const ScreenRefs& r) {
  json out;
  for (const DumpKey* k = first; k != last; ++k) out[k->key] = k->read(s, r);
  return out;
}

// Adds one side's move to the objects the tables have already filled. The computer's keys are
// marked in two ways: the first three take the prefix comp_, the ones built per word length take
// the suffix c. For length 3 the count is threelettercount for the player and threelettercountc
// for the computer. Without these marks the second call would overwrite the first.
void add_record(json& values, json& lists, const MoveRecord& m, bool computer) {
  // The two empty entries let the word length serve directly as the index, so lengths[2] is "two".
  static const char* lengths[] = {"", "", "two", "three", "four", "five", "six"};
  const std::string suffix = computer ? "c" : "";
  values[computer ? "comp_play_score" : "playscore"] = m.playscore;
  values[computer ? "comp_scorewordcounter" : "scorewordcounter"] = m.scorewordcounter;
  lists[computer ? "comp_scoreword" : "scoreword"] = m.scoreword;
  for (int L = 2; L <= 6; ++L) {
    const std::string base = std::string(lengths[L]) + "letter";
    // Length six gets its four position lists but no count, so there is no sixlettercount key for
    // a reader to look up.
    if (L <= 5) values[base + "count" + suffix] = m.lettercount[L];
    const auto& p = m.positions[L];
    lists[base + "startx" + suffix] = p.startx;
    lists[base + "starty" + suffix] = p.starty;
    lists[base + "endx" + suffix] = p.endx;
    lists[base + "endy" + suffix] = p.endy;
  }
}
// The review while it is up: its page, every turn's move and best move, and the page's position.
json review_of(const ReviewScreen& r) {
  // Shared by the played and the best move, so both have the same four fields. The best move alone
  // gets its words added afterwards.
  const auto placement = [](const ReviewPlacement& p) {
    return json{{"x", p.x}, {"y", p.y}, {"letter", letter(p.letter)}, {"points", p.points}};
  };
  json turns = json::array();
  for (const ReviewTurn& t : r.review().turns) {
    json best = placement(t.best);
    best["words"] = t.best.words;
    // The library makes a braced list an object only when every entry is a pair headed by a
    // string. The turn as a whole is such a list and becomes an object; faces holds two plain
    // strings and stays an array, front first.
    turns.push_back({{"turn", t.turn}, {"faces", {letter(t.front), letter(t.back)}}, {"played", placement(t.played)},
                     {"best", best}});
  }
  return {{"page", r.page()},
          {"turns", turns},
          {"board", rows_of(r.page_board(), [](char c) { return letter(c); })},
          {"scored", r.review().scored},
          {"possible", r.review().possible}};
}
}  // namespace

json dump_state(Game& g) {
  const GameState& s = g.state;
  const AiState& ai = s.ai;
  json values = read_all(std::begin(kValues), std::end(kValues), s, g.refs);
  // Must come before the computer's tile block, which looks up completter in this object; on a
  // missing key that lookup would insert null rather than fail.
  json lists = read_all(std::begin(kLists), std::end(kLists), s, g.refs);
  add_record(values, lists, s.player, false);
  add_record(values, lists, s.computer, true);

  json out;
  // ---- the tile in hand and the computer's tile (game screen) ----
  json hand = nullptr;  // null while no tile is in hand
  if (const TileBody* body = tile_in_hand(g)) {
    // The position and the turn come from the body on screen, the letter and picture from the deck
    // in the match state. Having both side by side shows which half is off when they disagree.
    hand = {{"x", body->x}, {"y", body->y}, {"home_x", body->home_x}, {"home_y", body->home_y},
            {"turn_frame", body->turn_frame()}, {"turning", body->turning()},
            {"letter", letter(s.position.deck.face_up)}, {"showframe", s.position.deck.face_up_picture}};
  }
  out["tile_in_hand"] = hand;
  // Repeats entries that also appear under values and lists, so the computer's choice can be read
  // in one place. The ranked lists run in parallel: the same index gives a rating, its column and
  // its row.
  out["computer_tile"] = {{"completter", lists["completter"]}, {"final_comp_letter", letter(ai.placed_face)},
                          {"ai_choice", ai.chosen_rank}, {"ranked_score", ai.ranked_rating},
                          {"ranked_xpos", ai.ranked_column}, {"ranked_ypos", ai.ranked_row}};
  // ---- end of the tile block ----
  out["frame"] = g.engine.frame();
  out["screen"] = g.engine.screen();
  out["values"] = values;
  out["lists"] = lists;
  const auto as_letter = [](char c) { return letter(c); };
  // Passes the cell through unchanged. It is generic so that the owner grid and the rating grids
  // can use it whatever their cell types are.
  const auto as_number = [](auto v) { return v; };
  out["board"] = rows_of(s.position.board.letters, as_letter);
  out["case_board"] = rows_of(s.position.board.owners, as_number);
  out["total_AI_board_1"] = rows_of(s.scratch.front_ratings, as_number);
  out["total_AI_board_2"] = rows_of(s.scratch.back_ratings, as_number);
  // With no review up the key is absent altogether, unlike tile_in_hand, which is always there and
  // may be null. A reader has to test for the key first.
  if (const ReviewScreen* review = g.engine.first<ReviewScreen>()) out["review"] = review_of(*review);

  json elements = json::array();
  for (const eng::Element* el : g.engine.elements()) {
    // drawn_tiles_mismatch reads kind, x, y and frame from here, and recognises tiles by the exact
    // text of kind.
    json item = {{"kind", el->kind}, {"x", el->x}, {"y", el->y}, {"xscale", el->xscale},
                 {"yscale", el->yscale}, {"alpha", el->alpha}, {"depth", el->depth},
                 {"frame", el->frame}};
    // A control's touch area, so that its size can be checked from outside.
    if (const auto area = el->takes_input ? el->bounds() : std::nullopt) {
      // Both keys are left out for an element that takes no input or has no bounds; takes_input is
      // never written as false. The box is ordered left, top, right, bottom, as it is for the
      // texts below.
      item["takes_input"] = true;
      item["box"] = {area->left, area->top, area->right, area->bottom};
    }
    elements.push_back(item);
  }
  out["elements"] = elements;
  json texts = json::array();
  for (const auto& t : g.engine.texts()) {
    texts.push_back({{"text", t.text}, {"x", t.x}, {"y", t.y}, {"font", eng::font_name(t.font)},
                     {"colour", t.colour}, {"xscale", t.xscale}, {"yscale", t.yscale}, {"alpha", t.alpha},
                     {"depth", t.depth}, {"box", {t.left, t.top, t.right, t.bottom}}});
  }
  out["texts"] = texts;
  json sounds = json::array();
  // This empties what the engine has gathered, so a sound shows up in one dump only, and a second
  // dump made straight after lists none of the same. Any other code that takes the sounds in
  // between would hide them from the dump.
  for (const auto& snd : g.engine.take_sounds())
    sounds.push_back({{"name", snd.name}, {"volume", snd.volume}, {"frame", snd.frame}});
  out["sounds"] = sounds;
  return out;
}
