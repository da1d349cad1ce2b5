#pragma once
// Drawing depths of the game's elements: a smaller depth is drawn in front.
namespace depth {
inline constexpr int kBackground = 2000;
inline constexpr int kCloud = 1900;
inline constexpr int kCell = 1000;
// Each side's landed tiles, and their letters, at a depth of their own: drawn
// one side after the other, a board of them changes texture a few times a
// frame instead of at every tile. Tiles and letters never overlap their neighbours.
inline constexpr int kLandedCompTile = 901;
inline constexpr int kLandedTile = 900;
inline constexpr int kLandedCompLetter = 891;
inline constexpr int kLandedLetter = 890;
inline constexpr int kSmokePuff = 850;     // the computer's tile landing
inline constexpr int kArrivingTile = 800;
inline constexpr int kArrivingLetter = 790;
inline constexpr int kBoardCursor = 780;   // the keyboard's cursor frame
inline constexpr int kLandingMark = 775;   // where a dragged tile would land
inline constexpr int kTopBar = 700;
// The score pop-ups fly in front of the board but behind every text and the
// tile in hand, so that a lingering pop-up never hides what the player reads or holds.
inline constexpr int kScorePopup = 660;
// The medals fly below the board behind every text and the tile in hand, so
// that a flight never hides what the player reads or holds.
inline constexpr int kMedal = 680;
inline constexpr int kMedalText = 670;
inline constexpr int kPanelText = 650;   // score panel, word lists, greeting
inline constexpr int kTileInHand = 500;
inline constexpr int kTileLetter = 490;
inline constexpr int kFlyingTile = 480;
inline constexpr int kFlyingLetter = 470;
inline constexpr int kCelebration = -100;  // minus a count that grows with the words celebrated
inline constexpr int kBigBurst = -300;
// The victory in front of every other effect, and behind the end banner, so
// that its sparks play round the banner and never over its texts.
inline constexpr int kVictory = -350;
inline constexpr int kVictoryPicture = -360;
inline constexpr int kEndMessage = -400;
inline constexpr int kPlayAgain = -410;
// Panels, dialogs, notices and hints stand in front of every effect and
// picture, so that what the player must answer is never covered.
inline constexpr int kOverlay = -1500;
inline constexpr int kOverlayText = -1510;
}  // namespace depth
