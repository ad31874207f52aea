/*
 * Defines the lookup tables the header declares: display names, tips, audio names and element
 * colours, each read by plain index. The constants in the header serve as those indexes for sides,
 * tile kinds, actions, player types, styles, deck sizes, music and sounds, so reordering a table
 * means renumbering its constants. The header's extern declarations also give these const arrays
 * external linkage. The strings are constructed during start-up, so a global initialiser in
 * another source file can't count on them being ready.
 */
#include "shell/Constants.h"

const std::array<String, 3> gSideNames = {u"", u"Yang", u"Yin"};
// Slots 0 and 1 stay blank because TileEmpty is 0 and no kind is numbered 1; TileWood, 5, gives
// "Wood".
const std::array<String, 10> gTileTypeNames = {u"",     u"",     u"Kelvara", u"Yinyang", u"Move",
                                               u"Wood", u"Fire", u"Earth",   u"Metal",   u"Water"};
const std::array<String, 4> gActionNames = {u"", u"Transformed", u"Destroyed", u"Created"};
// PlayerRemote is -1 and has no entry, so it must be handled before indexing here or in the tips.
const std::array<String, 5> gPlayerTypeNames = {u"Human", u"CPU - Novice", u"CPU - Acolyte",
                                                u"CPU - Adept", u"CPU - Master"};
const std::array<String, 5> gPlayerTypeTips = {
    u"Human player", u"Novice - easy difficulty", u"Acolyte - medium difficulty",
    u"Adept - hard difficulty", u"Master - very hard difficulty"};
// StyleContinue, 5, lies one past the end of both style tables.
const std::array<String, 5> gGameStyleNames = {u"Tutorial", u"Dragon", u"Snake", u"Tiger",
                                               u"Solitaire"};
const std::array<String, 5> gGameStyleTips = {
    u"Tutorial game - teaches you how to play Kelvara",
    u"Dragon style - can only place next to other tiles",
    u"Snake style - can only place next to your own tiles",
    u"Tiger style - place tiles anywhere on board",
    u"Solitaire style - single player game"};
const std::array<String, 2> gDeckSizeNames = {u"Small", u"Large"};
const std::array<String, 2> gDeckSizeTips = {u"Small deck has 20 tiles", u"Large deck has 25 tiles"};
const std::array<String, 2> gPlayModeNames = {u"Hotseat", u"Network"};
const std::array<String, 2> gPlayModeTips = {u"Hotseat game - players use same computer",
                                             u"Network game - play over LAN or internet"};
const std::array<String, 2> gSeatNames = {u"Opponent", u"You"};
const std::array<String, 2> gPlayerPromptTips = {u"Do not show player prompt",
                                                 u"Show player prompt (human vs human only)"};
const std::array<String, 5> gGameButtonTips = {u"Main Menu", u"Toggle placement slots",
                                               u"Toggle last move highlight", u"Help",
                                               u"Toggle chat/score"};
// Indexed by tile kind up to TileMove; element kinds, 5 and above, have no entry. The doubled
// backslash leaves a literal backslash and n in the text, the pair WrapLines treats as a line end,
// and two pairs in a row give a blank line.
const std::array<String, 5> gNewTileTips = {
    u"",
    u"",
    u"You have just been dealt a new type of tile.\\n\\nThe Kelvara tile can be used in place of "
    u"any element. It can be used to create, destroy and transform, but it can not be created "
    u"itself.\\n\\nThis is a powerful tile, but it is also vulnerable. It can be transformed by "
    u"Yin Yang tiles, and it can also be destroyed by any element.",
    u"You have just been dealt a new type of tile.\\n\\nThe Yin Yang tile allows you to transform "
    u"a tile already in play from yin to yang, or vice versa.\\n\\nSimply place the Yin Yang tile "
    u"on the tile you wish to transform.",
    u"You have just been dealt a new type of tile.\\n\\nThe Move tile allows you to move one of "
    u"your existing tiles to another place on the board.\\n\\nPlace the Move tile on the tile you "
    u"wish to move. Then simply place that tile on the board as normal."};
const std::array<String, 3> gMusicTrackNames = {u"theme_loop", u"game1", u"game2"};
const std::array<String, 9> gSoundNames = {u"end",          u"fx_seng",         u"fx_ko",
                                           u"fx_transform", u"click_menu",      u"click_button",
                                           u"click_tile_pick", u"click_tile_swap",
                                           u"click_tile_place"};
// The three channels of one colour share an index: TileEarth, 7 - 5 = 2, reads 255, 255, 0, which
// is yellow.
const std::array<int, 5> gElementRed = {32, 255, 255, 255, 64};
const std::array<int, 5> gElementGreen = {225, 32, 255, 255, 64};
const std::array<int, 5> gElementBlue = {32, 32, 0, 255, 255};
// Same index as the colours: a channel at 225 or 255 there has 1 here, a weaker one 2, so fire has
// 1, 2, 2.
const std::array<float, 5> gSparkFadeRed = {2.0f, 1.0f, 1.0f, 1.0f, 2.0f};
const std::array<float, 5> gSparkFadeGreen = {1.0f, 2.0f, 1.0f, 1.0f, 2.0f};
const std::array<float, 5> gSparkFadeBlue = {2.0f, 2.0f, 2.0f, 1.0f, 1.0f};
