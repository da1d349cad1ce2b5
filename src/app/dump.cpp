#include "app/dump.h"

#include <string>

#include "board/ui/tile_body.h"
#include "board/ui/tile_in_hand.h"
#include "endgame/ui/review_screen.h"
#include "screen/game.h"

namespace {
using nlohmann::json;

std::string letter(char c) { return c ? std::string(1, c) : std::string(); }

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

void add_record(json& values, json& lists, const MoveRecord& m, bool computer) {
  static const char* lengths[] = {"", "", "two", "three", "four", "five", "six"};
  const std::string suffix = computer ? "c" : "";
  values[computer ? "comp_play_score" : "playscore"] = m.playscore;
  values[computer ? "comp_scorewordcounter" : "scorewordcounter"] = m.scorewordcounter;
  lists[computer ? "comp_scoreword" : "scoreword"] = m.scoreword;
  for (int L = 2; L <= 6; ++L) {
    const std::string base = std::string(lengths[L]) + "letter";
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
  const auto placement = [](const ReviewPlacement& p) {
    return json{{"x", p.x}, {"y", p.y}, {"letter", letter(p.letter)}, {"points", p.points}};
  };
  json turns = json::array();
  for (const ReviewTurn& t : r.review().turns) {
    json best = placement(t.best);
    best["words"] = t.best.words;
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
  const Display& d = s.display;
  const Match& m = s.match;
  json values;
  // Display and board geometry.
  values["w"] = d.w; values["h"] = d.h; values["hypoheight"] = d.hypoheight; values["adjustedh"] = d.adjustedh;
  values["is_tablet"] = d.is_tablet; values["theratio"] = d.theratio; values["theratio3"] = d.theratio3;
  values["Voffset"] = d.Voffset; values["topedge"] = d.topedge; values["bottomedge"] = d.bottomedge;
  values["old_Hoffset"] = d.old_Hoffset; values["Hoffset"] = d.Hoffset;
  values["left_center"] = d.left_center; values["right_center"] = d.right_center;
  values["pps"] = d.pps; values["draw_words_multiplier"] = d.draw_words_multiplier;
  values["play_points_size"] = d.play_points_size; values["score_text_m"] = d.score_text_m;
  values["score_number_m"] = d.score_number_m; values["temp_button_size"] = d.temp_button_size;
  values["temp_font_size"] = d.temp_font_size; values["temp_vert_size"] = d.temp_vert_size;
  values["star_size"] = d.star_size; values["ratio2"] = d.ratio2; values["col1"] = d.col1;
  values["rules_text_size"] = d.rules_text_size; values["rulesll"] = d.rulesll;
  values["medaltg"] = d.medaltg; values["fmtg"] = d.fmtg;
  values["ns"] = s.board.ns; values["squaresize"] = s.board.squaresize;
  // Settings.
  values["difficulty_set"] = s.settings.difficulty_set; values["set_defense"] = s.settings.set_defense;
  values["tl_set"] = s.settings.tl_set; values["go_first"] = s.settings.go_first;
  values["score_2_letter_words"] = s.settings.score_2_letter_words; values["vol"] = s.settings.vol;
  // The match.
  values["difficulty"] = m.difficulty; values["defense"] = m.defense; values["tl"] = m.tl;
  values["score"] = m.score; values["printscore"] = m.printscore; values["comp_score"] = m.comp_score;
  values["rulesup"] = m.rulesup; values["hint_up"] = m.hint_up; values["computer_thinking"] = m.computer_thinking;
  values["flying"] = m.flying; values["flipping"] = m.flipping; values["dragging"] = m.dragging;
  values["flipcount"] = m.flipcount; values["lateflipper"] = m.lateflipper;
  values["letterangle"] = m.letterangle; values["letterxoffset"] = m.letterxoffset;
  values["tile_cross_left"] = m.tile_cross_left; values["cellx"] = m.cellx; values["celly"] = m.celly;
  values["inc"] = m.inc; values["l_inc"] = m.l_inc; values["undo_clicked"] = m.undo_clicked;
  values["destroyed_comp_tile"] = m.destroyed_comp_tile; values["load_game"] = m.load_game;
  values["reloaded"] = m.reloaded; values["reload_frontletter"] = letter(m.reload_frontletter);
  values["reload_backletter"] = letter(m.reload_backletter); values["go_first_play"] = m.go_first_play;
  values["need_tips"] = m.need_tips; values["playedgame"] = m.playedgame;
  values["already_ended"] = m.already_ended; values["hint_text"] = m.hint_text;
  // The tile in hand.
  values["deckcount"] = s.deck.deckcount; values["current_evenjob"] = s.deck.current_evenjob;
  values["frontletter"] = letter(s.deck.frontletter); values["backletter"] = letter(s.deck.backletter);
  values["currentletter"] = letter(s.deck.currentletter); values["showframe"] = s.deck.showframe;
  // The player's check and the computer's working values.
  values["p_direction"] = s.check.p_direction; values["p_direction_check"] = s.check.p_direction_check;
  const AiState& ai = s.ai;
  values["comp_check_score"] = ai.comp_check_score; values["comp_threat"] = ai.comp_threat;
  values["threat_direction_counter"] = ai.threat_direction_counter; values["player_threat"] = ai.player_threat;
  values["empty_value"] = ai.empty_value; values["empty_value_check"] = ai.empty_value_check;
  values["total_threat_score"] = ai.total_threat_score; values["total_AI"] = ai.total_AI;
  values["letter1max"] = ai.letter1max; values["letter2max"] = ai.letter2max;
  values["ai_choice"] = ai.ai_choice; values["final_comp_letter"] = letter(ai.final_comp_letter);
  values["firstplay"] = ai.firstplay; values["varydif_counter"] = ai.varydif_counter;
  values["varydif"] = s.tables.varydif;
  // Records kept between runs.
  const Records& rec = s.records;
  values["a_direction2"] = rec.a_direction2; values["a_direction3"] = rec.a_direction3;
  values["a_direction4"] = rec.a_direction4; values["good_d_20"] = rec.good_d_20;
  values["good_d_15"] = rec.good_d_15; values["good_d_10"] = rec.good_d_10;
  values["highplay25"] = rec.highplay25; values["highplay50"] = rec.highplay50;
  values["highplay75"] = rec.highplay75;
  // The screen's chain positions and colours.
  const ScreenRefs& r = g.refs;
  values["control2"] = r.control2; values["control3"] = r.control3; values["control4"] = r.control4;
  values["control5"] = r.control5; values["control2c"] = r.control2c; values["control3c"] = r.control3c;
  values["control4c"] = r.control4c; values["control5c"] = r.control5c;
  values["pcolor"] = r.pcolor; values["pcolor2"] = r.pcolor2; values["ccolor"] = r.ccolor;
  values["ccolor2"] = r.ccolor2; values["tsizeinc"] = r.tsizeinc;
  // The end of the match.
  const EndState& e = s.endgame;
  values["end_text"] = e.end_text;
  values["medal_message_1"] = e.medal_message_1; values["medal_message_2"] = e.medal_message_2;
  values["medal_message_3"] = e.medal_message_3; values["medal_message_1_dir"] = e.medal_message_1_dir;
  values["medal_message_2_dir"] = e.medal_message_2_dir; values["medal_message_3_dir"] = e.medal_message_3_dir;
  values["medal_message_1_score"] = e.medal_message_1_score;
  values["medal_message_2_score"] = e.medal_message_2_score;
  values["medal_message_3_score"] = e.medal_message_3_score;

  json lists;
  add_record(values, lists, s.player, false);
  add_record(values, lists, s.computer, true);
  lists["high_scores"] = rec.high_scores; lists["high_scores25"] = rec.high_scores25;
  lists["high_scores30"] = rec.high_scores30; lists["high_scores35"] = rec.high_scores35;
  lists["evenjob"] = s.deck.evenjob; lists["comp_evenjob"] = s.deck.comp_evenjob;
  json letters = json::array();
  for (char c : s.deck.Letter_Array) letters.push_back(letter(c));
  lists["Letter_Array"] = letters;
  lists["completter"] = json::array({letter(ai.completter[1]), letter(ai.completter[2])});
  lists["threat_direction"] = ai.threat_direction;
  lists["ranked_score"] = ai.ranked_score; lists["ranked_xpos"] = ai.ranked_xpos; lists["ranked_ypos"] = ai.ranked_ypos;

  json out;
  // ---- the tile in hand and the computer's tile (game screen) ----
  json hand = nullptr;  // null while no tile is in hand
  if (const TileBody* body = tile_in_hand(g)) {
    hand = {{"x", body->x}, {"y", body->y}, {"home_x", body->home_x}, {"home_y", body->home_y},
            {"turn_frame", body->turn_frame()}, {"turning", body->turning()},
            {"letter", letter(s.deck.currentletter)}, {"showframe", s.deck.showframe}};
  }
  out["tile_in_hand"] = hand;
  out["computer_tile"] = {{"completter", lists["completter"]}, {"final_comp_letter", letter(ai.final_comp_letter)},
                          {"ai_choice", ai.ai_choice}, {"ranked_score", ai.ranked_score},
                          {"ranked_xpos", ai.ranked_xpos}, {"ranked_ypos", ai.ranked_ypos}};
  // ---- end of the tile block ----
  out["frame"] = g.engine.frame();
  out["screen"] = g.engine.screen();
  out["values"] = values;
  out["lists"] = lists;
  const auto as_letter = [](char c) { return letter(c); };
  const auto as_number = [](auto v) { return v; };
  out["board"] = rows_of(s.board.board, as_letter);
  out["case_board"] = rows_of(s.board.case_board, as_number);
  out["total_AI_board_1"] = rows_of(s.board.total_AI_board_1, as_number);
  out["total_AI_board_2"] = rows_of(s.board.total_AI_board_2, as_number);
  if (const ReviewScreen* review = g.engine.first<ReviewScreen>()) out["review"] = review_of(*review);

  json elements = json::array();
  for (const eng::Element* el : g.engine.elements()) {
    json item = {{"kind", el->kind}, {"x", el->x}, {"y", el->y}, {"xscale", el->xscale},
                 {"yscale", el->yscale}, {"alpha", el->alpha}, {"depth", el->depth},
                 {"frame", el->frame}};
    // A control's touch area, so that its size can be checked from outside.
    if (const auto area = el->takes_input ? el->bounds() : std::nullopt) {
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
  for (const auto& snd : g.engine.take_sounds())
    sounds.push_back({{"name", snd.name}, {"volume", snd.volume}, {"frame", snd.frame}});
  out["sounds"] = sounds;
  return out;
}
