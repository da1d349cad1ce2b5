#include "opponent/computer_scratch.h"

void ComputerScratch::resize(int ns) {
  for (Grid<double>* g : {&total_AI_board_1, &total_AI_board_2, &comp_score_board_1, &comp_score_board_2,
                          &comp_threat_board1, &comp_threat_board2, &player_threat_board, &empty_value_board})
    *g = Grid<double>(ns, ns, 0.0);
  double_AI_board = Grid<double>(2 * ns, 2 * ns, 0.0);
  trial_letters = Grid<char>(ns, ns, kEmptyCell);
}

void ComputerScratch::clear_grids() {
  for (Grid<double>* g : {&total_AI_board_1, &total_AI_board_2, &double_AI_board, &comp_score_board_1,
                          &comp_score_board_2, &comp_threat_board1, &comp_threat_board2, &player_threat_board,
                          &empty_value_board})
    g->fill(0.0);
}
