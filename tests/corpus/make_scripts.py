#!/usr/bin/env python3
"""Writes the scripts of the dump corpus into scripts/ beside this file.

The corpus replays seeded games headless and keeps every dump they write, so
that a change meant to keep the behaviour can be checked dump for dump
(tools/dump_corpus.sh). The scripts are kept in the repository as written
here; run this again only to change the corpus, then record afresh.

A script's header comments tell the harness how to run it:
  # args: ...           further command-line options (--seed, --display, --new-game)
  # store: FILE         start from stores/FILE (default: no store file yet)
  # store-from: NAME    start from the store that script NAME left behind
  # expect: EXPR        a Python expression that must hold of the last dump
  # expect FILE: EXPR   the same of the dump FILE the script wrote
  # expect any GLOB: EXPR  the same of at least one of the dumps GLOB names
Names an expression can use: d (the dump), v (its values), screen, board
(rows as strings), texts (the set of texts drawn), kinds (the element kinds),
placed (tiles on the board), mine and theirs (the player's and the computer's).
"""
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = HERE / "scripts"

# Design-unit places at the default 540x960 display (1080x1920 design units).
MENU_BUTTON_X = 237
MENU_Y = {"new": 480, "load": 643, "rules": 806, "high": 969, "medals": 1132}
EXIT = (951, 1378)
MUSIC, SOUND = (561, 1378), (721, 1378)
GO_FIRST_BOX, TWO_LETTER_BOX = (775, 996), (775, 1136)
GRID_ROW_Y, LEVEL_ROW_Y, STRATEGY_ROW_Y, TILES_ROW_Y = 233, 438, 643, 847
GRID_X = {n: 496 + 53 * (n - 5) for n in range(5, 16)}
LEVEL_X = {n: 509 + 56 * (n - 1) for n in range(1, 11)}
STRATEGY_X = {n: 605 + 52 * (n + 3) for n in range(-3, 4)}
TILES_X = {20: 618, 25: 713, 30: 808, 35: 903}
PANEL_MIDDLE = (540, 900)
CLEAR_SCORES, CLEAR_MEDALS = (540, 1305), (540, 1545)
TOP_BAR = {"menu": (297, 46), "rules": (459, 46), "undo": (621, 46), "save": (783, 46)}
TILE = (540, 1438)          # the tile in hand at home
BELOW_BOARD = (540, 1700)   # a swipe that ends here flips the tile
PLAY_AGAIN = (366, 1130)    # on the end banner, over the board, left of Review
BANNER_BUTTONS_BAND = (200, 760, 880, 1190)  # where Play Again and Review stand on the banner, won or lost
DIALOG_YES, DIALOG_NO = (340, 1031), (740, 1031)
GOT_IT = (540, 991)
BOARD_TOP = 163.2
TURN = 45                   # frames from one placement to the next: the computer's reply lands well within
FLIP = 24                   # frames from a flip to the next move of the tile
DRAG_LIFT = 110             # a dragged tile aims this far above the finger, so a drag ends that far below its cell


def under_banner_buttons(x, y):
    left, top, right, bottom = BANNER_BUTTONS_BAND
    return left <= x <= right and top <= y <= bottom


def cell(ns, c, r):
    size = 1080 / ns
    return round((c + 0.5) * size, 1), round(BOARD_TOP + (r + 0.5) * size, 1)


class Script:
    def __init__(self, name, about):
        self.name = name
        self.lines = [f"# {line}" for line in about.strip().splitlines()]
        self.body = []

    def head(self, text):
        self.lines.append(f"# {text}")
        return self

    def add(self, *lines):
        self.body.extend(lines)
        return self

    def frames(self, n):
        return self.add(f"frames {n}")

    def tap(self, xy, wait=20):
        self.add(f"tap {xy[0]} {xy[1]}")
        return self.frames(wait) if wait else self

    def key(self, name, wait=4):
        self.add(f"key {name}")
        return self.frames(wait) if wait else self

    def dump(self, name):
        return self.add(f"dump {name}.json")

    def frame_by_frame(self, prefix, count):
        """A dump after each of the next `count` frames."""
        for i in range(count):
            self.add("frames 1", f"dump {prefix}_{i:03d}.json")
        return self

    def settings(self, **values):
        for name, value in values.items():
            self.add(f"set {name} {value}")
        return self

    def write(self):
        text = "\n".join(self.lines + [""] + self.body) + "\n"
        (OUT / f"{self.name}.txt").write_text(text)


def shuffled_cells(ns, seed):
    cells = [(c, r) for r in range(ns) for c in range(ns)]
    random.Random(seed).shuffle(cells)
    return cells


def play_by_touch(s, ns, seed, turns, dump_every=0, flips=True, drags=True, prefix="turn", sweep=False):
    """Places a tile on cells in a shuffled order, one a turn; a tap on a cell
    that is taken does nothing. Some turns flip the tile first (tap, swipe,
    right button, wheel) and some place it by a drag. With `drags` off the
    tile's own place is never touched, and with `sweep` every cell is tapped
    once more, row by row, so that the match surely ends; then a cell where
    the end banner's "Play Again" or "Review" may stand is reached by a drag
    from the tile's place, so that the taps after the end leave the banner
    alone (a button acts only on a press and a release both on it)."""
    pick = random.Random(seed * 31 + ns)
    cells = shuffled_cells(ns, seed)[:turns]
    if sweep:
        cells += [(c, r) for r in range(ns) for c in range(ns)]
    for i, (c, r) in enumerate(cells):
        s.frames(TURN)
        way = (pick.randrange(6) if drags else pick.choice((2, 3, 4, 5))) if flips else 5
        # A flip takes some 20 frames; the tile cannot be picked up meanwhile.
        if way == 0:
            s.tap(TILE, wait=FLIP)
        elif way == 1:
            s.add(f"drag {TILE[0]} {TILE[1]} {BELOW_BOARD[0]} {BELOW_BOARD[1]} 6").frames(FLIP)
        elif way == 2:
            s.add("right down").frames(2).add("right up").frames(FLIP)
        elif way == 3:
            s.add("wheel down").frames(FLIP)
        x, y = cell(ns, c, r)
        if (drags and pick.randrange(3) == 0) or (sweep and under_banner_buttons(x, y)):
            s.add(f"drag {TILE[0]} {TILE[1]} {x} {y + DRAG_LIFT} 8")
        else:
            s.tap((x, y), wait=0)
        if dump_every and (i + 1) % dump_every == 0:
            s.frames(TURN).dump(f"{prefix}_{i + 1:03d}")


def play_by_keys(s, ns, seed, turns, dump_every=0):
    """Moves the board's frame with the arrows to cells in a shuffled order and
    places with Enter; some turns flip with Space first."""
    pick = random.Random(seed)
    at = [ns // 2, ns // 2]
    for i, (c, r) in enumerate(shuffled_cells(ns, seed)[:turns]):
        s.frames(TURN)
        if pick.randrange(3) == 0:
            s.key("space", wait=FLIP)
        while at[0] != c:
            step = 1 if c > at[0] else -1
            s.key("right" if step > 0 else "left", wait=2)
            at[0] += step
        while at[1] != r:
            step = 1 if r > at[1] else -1
            s.key("down" if step > 0 else "up", wait=2)
            at[1] += step
        s.key("enter", wait=0)
        if dump_every and (i + 1) % dump_every == 0:
            s.frames(TURN).dump(f"turn_{i + 1:03d}")


# The blocking weight of each strategy on the menu's scale, "-3" to "3".
DEFENSE = {-3: 100, -2: 4, -1: 2, 0: 1, 1: 0.5, 2: 0.2, 3: 0}


def start(s, wait=60, strategy=None, **settings):
    if strategy is not None:
        settings["set_defense"] = DEFENSE[strategy]
    s.frames(3).settings(**settings).add("newgame").frames(wait)
    return s


ENDED = "v['already_ended'] == 1"


def menu_scripts():
    s = Script("menu_controls", "The boot frame, the menu, and every control of the menu by touch.")
    s.head("args: --seed 1")
    s.head("expect: screen == 'menu'")
    s.frames(1).dump("boot").frames(2).dump("menu")
    for n in (5, 12, 15, 9):
        s.tap((GRID_X[n], GRID_ROW_Y), wait=6)
    for n in (1, 10, 7):
        s.tap((LEVEL_X[n], LEVEL_ROW_Y), wait=6)
    for n in (-3, 3, 0):
        s.tap((STRATEGY_X[n], STRATEGY_ROW_Y), wait=6)
    for n in (35, 25):
        s.tap((TILES_X[n], TILES_ROW_Y), wait=6)
    s.tap(GO_FIRST_BOX, wait=6).tap(TWO_LETTER_BOX, wait=6).dump("settings_changed")
    s.tap(MUSIC, wait=6).tap(SOUND, wait=6).dump("sound_off").tap(MUSIC, wait=6).tap(SOUND, wait=6)
    s.dump("sound_on")
    s.write()

    s = Script("menu_panels", "The menu's panels and notices with no records yet, each opened and closed by touch.")
    s.head("args: --seed 2")
    s.head("expect: screen == 'menu' and v['rulesup'] == 0")
    s.head("expect rules.json: v['rulesup'] == 1")
    s.head("expect no_saved_game.json: 'no saved game notice' in kinds")
    s.frames(3)
    s.tap((MENU_BUTTON_X, MENU_Y["rules"])).dump("rules").tap(PANEL_MIDDLE)
    s.tap((MENU_BUTTON_X, MENU_Y["high"])).dump("high_scores").tap(CLEAR_SCORES).dump("high_scores_clear")
    s.tap(PANEL_MIDDLE).frames(10)
    s.tap((MENU_BUTTON_X, MENU_Y["medals"])).dump("achievements").tap(CLEAR_MEDALS).dump("achievements_clear")
    s.tap(PANEL_MIDDLE).frames(10)
    s.tap((MENU_BUTTON_X, MENU_Y["load"])).dump("no_saved_game").frames(200).dump("notice_gone")
    s.tap(PANEL_MIDDLE).frames(30)
    s.write()

    s = Script("menu_records", "The panels with records and medals kept from earlier games, then both cleared.")
    s.head("args: --seed 3")
    s.head("store: records.ini")
    s.head("expect high_scores.json: v['rulesup'] == 1 and d['lists']['high_scores'][0] == 48")
    s.head("expect: screen == 'menu'")
    s.frames(3)
    s.tap((MENU_BUTTON_X, MENU_Y["high"])).dump("high_scores").tap(CLEAR_SCORES, wait=30).dump("high_scores_cleared")
    s.tap(PANEL_MIDDLE, wait=30).tap(PANEL_MIDDLE, wait=30).dump("closed")
    s.tap((MENU_BUTTON_X, MENU_Y["medals"])).dump("achievements").tap(CLEAR_MEDALS, wait=30).dump("medals_cleared")
    s.tap(PANEL_MIDDLE, wait=30).tap(PANEL_MIDDLE, wait=30).dump("after")
    s.tap((MENU_BUTTON_X, MENU_Y["high"])).dump("high_scores_again").tap(PANEL_MIDDLE, wait=30)
    s.write()

    s = Script("menu_keyboard", "The menu by keyboard: Tab over every control, each worked by its keys "
               "(Enter, Space, Left, Right), its panels opened by Enter, Shift+Tab, Up and Down, then a "
               "match started by Enter on New Game.")
    s.head("args: --seed 4")
    s.head("store: hints_seen.ini")
    s.head("expect panel_2.json: v['rulesup'] == 1")
    s.head("expect: screen == 'game'")
    s.frames(3)
    # The order of the controls: the five buttons, the four number rows, the
    # two check boxes, music, sound and Exit.
    for i in range(14):
        s.key("tab").dump(f"focus_{i:02d}")
        if i in (2, 3, 4):
            s.key("enter", wait=20).dump(f"panel_{i}").key("tab").dump(f"panel_{i}_tab").tap(PANEL_MIDDLE, wait=20)
        elif 5 <= i <= 8:
            s.key("right").key("right").key("left").key("enter").dump(f"row_{i}")
        elif i in (9, 10):
            s.key("space").key("enter").key("space").dump(f"box_{i}")
        elif i in (11, 12):
            s.key("enter").key("enter").dump(f"toggle_{i}")
    for name in ("backtab", "backtab", "up", "up", "down", "backtab"):
        s.key(name).dump(f"then_{name}")
    s.key("tab").key("tab").key("tab").key("tab").key("tab").dump("again").key("enter", wait=30).dump("after_enter")
    s.write()

    s = Script("menu_exit", "The menu's Exit button ends the program.")
    s.head("args: --seed 5")
    s.frames(3).tap(EXIT, wait=30)
    s.write()

    s = Script("menu_back_key", "The back key on the menu, with a panel up and then without.")
    s.head("args: --seed 6")
    s.frames(3).tap((MENU_BUTTON_X, MENU_Y["rules"])).dump("rules").key("back", wait=20).dump("after_back")
    s.key("back", wait=20)
    s.write()


def hint_scripts():
    s = Script("first_play_hints", "A player's first match: the flip hint, the play hint and the score hint "
               "with its Got it! button, frame by frame around the first turn.")
    s.head("args: --seed 7")
    s.head("expect flip_hint.json: v['hint_up'] == 1")
    s.head("expect before_got_it.json: 'got it button' in kinds")
    s.head("expect after_got_it.json: 'got it button' not in kinds")
    s.head("expect: v['tl'] < 18")
    start(s, wait=40, ns=5, tl_set=20)
    s.dump("flip_hint")
    s.add(f"drag {cell(5, 2, 2)[0]} {cell(5, 2, 2)[1]} {TILE[0]} {TILE[1]} 4").frames(10).dump("placing_blocked")
    s.tap(TILE, wait=30).dump("play_hint")
    x, y = cell(5, 2, 2)
    s.add(f"drag {TILE[0]} {TILE[1]} {x} {y + DRAG_LIFT} 8")
    s.frame_by_frame("first_turn", 90)
    s.frames(60).dump("score_hint")
    for c, r in ((0, 0), (4, 4), (1, 3)):
        s.tap(cell(5, c, r), wait=TURN)
    s.dump("before_got_it")
    s.tap(GOT_IT, wait=20).dump("after_got_it")
    for c, r in ((4, 0), (0, 4), (3, 1), (1, 1)):
        s.tap(cell(5, c, r), wait=TURN)
    s.dump("later")
    s.write()


def match_scripts():
    plans = [
        # name, seed, settings, turns, about
        ("match_5x5_level1_defensive", 11, dict(ns=5, difficulty_set=1, strategy=-3, tl_set=20),
         "A whole match on a 5x5 board at level 1, defensive: it ends when the board is full."),
        ("match_5x5_level10_first", 12, dict(ns=5, difficulty_set=10, strategy=3, tl_set=35, go_first=1),
         "A whole 5x5 match at level 10, offensive, the computer first."),
        ("match_9x9_level5", 13, dict(ns=9, difficulty_set=5, strategy=0, tl_set=20),
         "A whole 9x9 match at level 5, strategy 0."),
        ("match_9x9_level8_two_letters", 14,
         dict(ns=9, difficulty_set=8, strategy=-1, tl_set=25, score_2_letter_words=1),
         "A whole 9x9 match at level 8, strategy -1, 25 tiles, two-letter words scoring."),
        ("match_15x15_level3_offensive", 15, dict(ns=15, difficulty_set=3, strategy=2, tl_set=30),
         "A whole 15x15 match at level 3, strategy 2, 30 tiles."),
        ("match_15x15_level10_35", 16,
         dict(ns=15, difficulty_set=10, strategy=-2, tl_set=35, go_first=1, score_2_letter_words=1),
         "A whole 15x15 match at level 10, strategy -2, 35 tiles, the computer first, two-letter words on."),
        ("match_7x7_level6", 17, dict(ns=7, difficulty_set=6, strategy=1, tl_set=25),
         "A whole 7x7 match at level 6, strategy 1."),
        ("match_12x12_level2", 18, dict(ns=12, difficulty_set=2, strategy=-3, tl_set=20),
         "A whole 12x12 match at level 2, strategy -3."),
    ]
    for name, seed, settings, _, about in [(p[0], p[1], p[2], None, p[3]) for p in plans]:
        ns = settings["ns"]
        s = Script(name, about + "\nEvery tile flipped or not by touch, placed by a tap or a drag; a dump every "
                   "five turns, and frame by frame through the sixth turn.")
        s.head(f"args: --seed {seed}")
        s.head("store: hints_seen.ini")
        s.head(f"expect: {ENDED}")
        start(s, **settings)
        turns = ns * ns  # every cell once: those taken by then, or after the end, take no tile
        play_by_touch(s, ns, seed, 5, dump_every=5)
        s.frames(TURN)
        x, y = cell(ns, *shuffled_cells(ns, seed)[5])
        s.tap((x, y), wait=0).frame_by_frame("sixth_turn", 100)
        play_by_touch(s, ns, seed + 1000, turns, dump_every=5 if ns < 10 else 15, drags=False, prefix="later",
                      sweep=True)
        s.frames(400).dump("end")
        s.write()


def undo_scripts():
    s = Script("undo", "Undo: once, twice in a row, before the computer has replied, on an empty board, "
               "and after the end of a match; the match then goes on.")
    s.head("args: --seed 21")
    s.head("store: hints_seen.ini")
    s.head("expect undone_twice.json: v['tl'] == 18")
    start(s, ns=7, difficulty_set=4, tl_set=20)
    s.tap(TOP_BAR["undo"], wait=30).dump("undo_on_empty_board")
    play_by_touch(s, 7, 21, 4)
    s.frames(TURN).dump("four_turns")
    s.tap(TOP_BAR["undo"], wait=40).dump("undone_once")
    s.tap(TOP_BAR["undo"], wait=40).dump("undone_twice")
    play_by_touch(s, 7, 22, 2)
    x, y = cell(7, 3, 3)
    s.frames(TURN).tap((x, y), wait=3).tap(TOP_BAR["undo"], wait=3).frame_by_frame("undo_mid_turn", 60)
    play_by_touch(s, 7, 23, 49, drags=False, sweep=True)
    s.frames(300).dump("ended")
    s.tap(TOP_BAR["undo"], wait=60).dump("undone_after_end")
    s.tap(TOP_BAR["undo"], wait=60).dump("undone_after_end_twice")
    play_by_touch(s, 7, 24, 49, drags=False, sweep=True)
    s.frames(300)
    s.write()

    s = Script("undo_by_keys", "Undo reached by Tab from the board and worked by Enter, then back to the board "
               "with an arrow key.")
    s.head("args: --seed 22")
    s.head("store: hints_seen.ini")
    start(s, ns=9, difficulty_set=7, tl_set=20)
    play_by_keys(s, 9, 22, 3)
    s.frames(TURN).dump("three_turns")
    for _ in range(3):
        s.key("tab")
    s.dump("focus_on_undo").key("enter", wait=40).dump("undone").key("enter", wait=40).dump("undone_again")
    s.key("down").dump("back_on_board")
    play_by_keys(s, 9, 23, 4)
    s.frames(TURN)
    s.write()


def save_scripts():
    s = Script("save_and_load", "Save after three turns, leave by the Menu button (Yes), Load Game, play on, "
               "save again and load once more; then New Game over the saved match.")
    s.head("args: --seed 31")
    s.head("store: hints_seen.ini")
    s.head("expect loaded.json: screen == 'game' and v['tl'] == 22")
    s.head("expect: screen == 'game' and v['tl'] == 25")
    start(s, ns=9, difficulty_set=6, strategy=1, tl_set=25)
    play_by_touch(s, 9, 31, 3)
    s.frames(TURN).tap(TOP_BAR["save"], wait=30).dump("saved").frames(120)
    s.tap(TOP_BAR["menu"]).dump("leave_dialog").tap(DIALOG_YES, wait=30).dump("menu_after_leave")
    s.tap((MENU_BUTTON_X, MENU_Y["load"]), wait=60).dump("loaded")
    play_by_touch(s, 9, 32, 3)
    s.frames(TURN).tap(TOP_BAR["save"], wait=150).dump("saved_again")
    s.tap(TOP_BAR["menu"]).tap(DIALOG_NO).dump("stayed")
    s.key("back", wait=30).dump("left_by_back")
    s.tap((MENU_BUTTON_X, MENU_Y["load"]), wait=60).dump("loaded_again")
    play_by_touch(s, 9, 33, 81, drags=False, sweep=True)
    s.frames(400).dump("ended")
    s.tap(TOP_BAR["save"], wait=60).dump("save_after_end")
    s.tap(TOP_BAR["menu"]).tap(DIALOG_YES, wait=30).tap((MENU_BUTTON_X, MENU_Y["new"]), wait=60).dump("new_game")
    s.write()

    s = Script("save_for_later", "A 15x15 match saved mid-way with a flipped tile in hand; the next script "
               "loads it in a new run.")
    s.head("args: --seed 32")
    s.head("store: hints_seen.ini")
    start(s, ns=15, difficulty_set=9, strategy=-2, tl_set=35, score_2_letter_words=1)
    play_by_touch(s, 15, 32, 8)
    s.frames(TURN).tap(TILE, wait=20).tap(TOP_BAR["save"], wait=150).dump("saved")
    s.write()

    s = Script("load_in_new_run", "A new run loads the match the previous script saved and plays it to its end.")
    s.head("args: --seed 33")
    s.head("store-from: save_for_later")
    s.head("expect loaded.json: screen == 'game' and v['ns'] == 15")
    s.head(f"expect: {ENDED}")
    s.frames(3).tap((MENU_BUTTON_X, MENU_Y["load"]), wait=60).dump("loaded")
    play_by_touch(s, 15, 34, 225, dump_every=25, drags=False, sweep=True)
    s.frames(400).dump("end")
    s.write()

    s = Script("new_game_option", "--new-game starts straight on a match, with a saved match in the store.")
    s.head("args: --seed 34 --new-game")
    s.head("store-from: save_for_later")
    s.head("expect: screen == 'game'")
    s.frames(3).dump("started").frames(60)
    play_by_touch(s, 9, 35, 3)
    s.frames(TURN)
    s.write()


def overlay_scripts():
    s = Script("game_overlays", "The game screen's overlays: Rules, the leave dialog from Menu and from the back "
               "key (No, then Yes), the save notice, and taps and drags while each is up.")
    s.head("args: --seed 41")
    s.head("store: hints_seen.ini")
    s.head("expect any waiting_save_*.json: 'waiting save' in kinds")
    s.head("expect: screen == 'menu'")
    start(s, ns=11, difficulty_set=5, tl_set=20)
    # Save pressed in the frames between the tile's landing and the computer's
    # move waits for the next deal. The flight after a tap takes about six
    # frames or more; three turns try eight, ten and twelve.
    for i, lag in enumerate((8, 10, 12)):
        s.tap(cell(11, 3 + 2 * i, 5), wait=lag).tap(TOP_BAR["save"], wait=0).frame_by_frame(f"waiting_save_{lag}", 12)
        s.frames(150).tap(PANEL_MIDDLE, wait=20).dump(f"notice_closed_{lag}")
    s.tap(TOP_BAR["rules"]).dump("rules")
    s.tap(cell(11, 5, 5), wait=20).add(f"drag {TILE[0]} {TILE[1]} 540 600 6").frames(20).dump("rules_still_up")
    s.tap(PANEL_MIDDLE, wait=20).dump("rules_closed")
    play_by_touch(s, 11, 41, 2)
    s.frames(TURN).tap(TOP_BAR["save"], wait=10).dump("save_notice")
    s.tap(cell(11, 0, 0), wait=20).dump("tap_under_notice").frames(150)
    s.tap(TOP_BAR["menu"]).dump("leave_dialog").tap(cell(11, 1, 10), wait=20).tap(DIALOG_NO).dump("stayed")
    play_by_touch(s, 11, 42, 2)
    s.frames(TURN).tap(TOP_BAR["rules"]).key("back", wait=20).dump("rules_back_key")
    s.key("back", wait=20).dump("back_key").tap(DIALOG_YES, wait=30).dump("left")
    s.write()

    s = Script("computer_first_thinking", "The computer goes first: taps and top-bar presses while it thinks and "
               "while its tile flies in.")
    s.head("args: --seed 42")
    s.head("store: hints_seen.ini")
    start(s, wait=0, ns=13, difficulty_set=10, tl_set=20, go_first=1)
    s.frame_by_frame("opening", 40)
    s.tap(TOP_BAR["undo"], wait=2).tap(TILE, wait=2).tap(cell(13, 6, 6), wait=2).dump("pressed_while_busy")
    s.frames(80)
    play_by_touch(s, 13, 42, 4)
    s.frames(TURN)
    s.write()


def end_scripts():
    s = Script("match_won", "A match the player wins (the computer at level 1, offensive, blocks nothing): the "
               "end banner, the victory, the medals and the high score, then Play Again and a second match.")
    s.head("args: --seed 7")
    s.head("store: hints_seen.ini")
    s.head("expect end.json: v['already_ended'] == 1 and v['score'] > v['comp_score']")
    s.head("expect high_scores.json: d['lists']['high_scores'][0] > 0")
    s.head("expect any tap_*.json: 'victory picture' in kinds")
    start(s, ns=7, difficulty_set=1, strategy=3, tl_set=20)
    # A dump after every tap: the victory's spiral, picture and medals come and go between them.
    play_by_touch(s, 7, 7, 49, dump_every=1, flips=False, drags=False, sweep=True, prefix="tap")
    s.frames(30).frame_by_frame("ending", 120)
    s.frames(400).dump("end")
    s.tap(PLAY_AGAIN, wait=60).dump("play_again")
    play_by_touch(s, 7, 8, 49, drags=False, sweep=True)
    s.frames(400).dump("second_end")
    s.tap(TOP_BAR["menu"]).tap(DIALOG_YES, wait=30)
    s.tap((MENU_BUTTON_X, MENU_Y["high"])).dump("high_scores").tap(PANEL_MIDDLE)
    s.tap((MENU_BUTTON_X, MENU_Y["medals"])).dump("achievements").tap(PANEL_MIDDLE)
    s.write()


def keyboard_scripts():
    for name, seed, settings, about in [
        ("keyboard_match_9x9", 61, dict(ns=9, difficulty_set=5, strategy=0, tl_set=20),
         "A whole 9x9 match by keyboard alone: arrows, Space and Enter; Tab to the top bar and back."),
        ("keyboard_match_15x15", 62, dict(ns=15, difficulty_set=9, strategy=2, tl_set=25),
         "A whole 15x15 match by keyboard alone."),
    ]:
        ns = settings["ns"]
        s = Script(name, about)
        s.head(f"args: --seed {seed}")
        s.head("store: hints_seen.ini")
        s.head(f"expect: {ENDED}")
        start(s, **settings)
        s.key("up").key("left").dump("frame_moved")
        s.key("tab").key("tab").dump("focus_on_rules").key("enter", wait=20).dump("rules_by_key")
        s.key("enter", wait=20).key("right").dump("back_on_board")
        play_by_keys(s, ns, seed, ns * ns, dump_every=10)
        s.frames(400).dump("end")
        for _ in range(6):
            s.key("tab")
            s.dump(f"end_focus_{_}")
        s.key("enter", wait=60).dump("after_enter")
        s.write()


def display_scripts():
    for display, seed in (("1080x2340", 71), ("1536x2048", 72), ("720x1280", 73)):
        s = Script(f"display_{display}", f"The menu, a panel and a short match at a {display} display, with "
                   "screenshots of each.")
        s.head(f"args: --seed {seed} --display {display}")
        s.head("store: hints_seen.ini")
        s.frames(3).add("screenshot menu.png").tap((MENU_BUTTON_X, MENU_Y["rules"])).add("screenshot rules.png")
        s.tap(PANEL_MIDDLE)
        start(s, ns=9, difficulty_set=5, tl_set=20)
        s.add("screenshot game.png")
        play_by_keys(s, 9, seed, 4)
        s.frames(TURN).add("screenshot turns.png").dump("turns")
        s.key("f11", wait=10).dump("full_screen").key("f11", wait=10)
        s.write()


def main():
    OUT.mkdir(exist_ok=True)
    for old in OUT.glob("*.txt"):
        old.unlink()
    menu_scripts()
    hint_scripts()
    match_scripts()
    undo_scripts()
    save_scripts()
    overlay_scripts()
    end_scripts()
    keyboard_scripts()
    display_scripts()


if __name__ == "__main__":
    main()
