/*
 * Builds the lesson as two fixed tables: the tiles in deal order and the steps in display order.
 * Small builders set handSlot, by which TutorialUpdate decides whether to wait for a move, offer a
 * button or aim the arrow. The tables depend on each other, because a placement names only a hand
 * slot and the deal decides which tile lies there by then.
 */
#include "game/Tutorial.h"

#include "shell/Constants.h"

// Nothing is shuffled, so each call returns the same deck.
std::vector<TTile> TutorialDeckScript() {
  struct Entry {
    int kind, points, owner;
  };
  // Three tiles for yang, three for yin, then one each in turn, yang first. The steps' slot
  // numbers fit when a drawn tile fills the slot just emptied: step 2 empties slot 1 and water
  // comes, step 6 empties slot 2 and earth comes, step 7 empties slot 3 and fire comes, which step
  // 9 places from slot 3. Moving a row therefore upsets later steps. Yang's ten tiles just cover
  // three in hand and seven placements.
  static constexpr Entry kDeal[] = {
      {TileWood, 1, SideYang},  {TileFire, 1, SideYang},  {TileWood, 2, SideYang},
      {TileEarth, 1, SideYin},  {TileWood, 1, SideYin},   {TileEarth, 1, SideYin},
      {TileWater, 1, SideYang}, {TileWater, 1, SideYin},  {TileEarth, 1, SideYang},
      {TileFire, 1, SideYin},   {TileFire, 1, SideYang},  {TileWood, 1, SideYin},
      {TileEarth, 1, SideYang}, {TileMetal, 1, SideYin},  {TileEarth, 1, SideYang},
      {TileEarth, 1, SideYin},  {TileMetal, 1, SideYang}, {TileWood, 1, SideYin},
      {TileFire, 1, SideYang},  {TileWater, 1, SideYin},
  };
  // The blank tile takes index 0, so the first row lands at 1 and the deck holds 21 entries.
  std::vector<TTile> deck(1);
  for (const Entry& e : kDeal) deck.push_back(TTile::Make(e.kind, e.points, e.owner));
  return deck;
}

namespace {

// Hand slot 0 leads TutorialUpdate to its button. With both targets 0, LessonAllowsCell refuses
// every cell but (0, 0) while the learner is to move.
TTutorial Text(const char16_t* text) { return TTutorial{text, 0, 0, 0, 0, 0}; }
// The slot must be above 0, or the step becomes one of the other kinds. TutorialUpdate returns
// before its button code here, so the learner gets no "Next".
TTutorial Place(int slot, int x, int y, int replyX, int replyY, const char16_t* text) {
  return TTutorial{text, slot, x, y, replyX, replyY};
}
// Borrows the target fields for a screen pixel, which TutorialUpdate copies to the arrow's anchor;
// "Next" is still offered.
TTutorial Arrow(int px, int py, const char16_t* text) { return TTutorial{text, -1, px, py, 0, 0}; }

}  // namespace

// The position in this list is the step number. Adding or removing a step before entry 16 shifts
// both kLastBoardStep and kFinalStep; after it, only kFinalStep.
std::vector<TTutorial> TutorialStepsScript() {
  // Cells are used again, so the order of moves matters: step 11 places on (5, 4), where step 6
  // put the fire tile, and step 15 on (6, 5), where yin answered step 6. Each needs the earlier
  // tile gone by then.
  return {
      TTutorial{},
      Text(u"The object of Kelvara is to defeat your opponent by getting a higher score.\\n\\nYou "
           u"score points by creating and destroying element tiles (indicated by the score number on "
           u"each tile)."),
      Place(1, 6, 3, 6, 4,
            u"Let's start the game by placing a tile on the board.\\n\\nClick on the highlighted wood "
            u"tile in your hand, and place it on to the highlighted slot on the board."),
      Text(u"Good. The yin player (black) has made his move as well (we are playing the Dragon "
           u"style, so players can only place next to other tiles).\\n\\nLet's plan our moves so we "
           u"score some points."),
      Text(u"Lesson 1 - Creating Elements\\n\\nLook at the Kelvara diagram in the top left. The green "
           u"arrows indicate the creation cycle of the elements (called the Seng cycle):\\n\\nWood "
           u"creates fire, fire creates earth, earth creates metal, metal creates water, and water "
           u"creates wood."),
      Text(u"Creating elements requires three tiles of your colour to touch each other - two of "
           u"these tiles must be the element that creates the third.\\n\\nSo to create fire, we need "
           u"two wood tiles and a fire tile. All three tiles must be touching each other."),
      Place(2, 5, 4, 6, 5,
            u"Let's create the element of fire.\\n\\nPlace your fire tile on the highlighted slot next "
            u"to the wood tile already in play."),
      Place(3, 5, 3, 7, 5,
            u"Good. We can now create fire by placing the remaining wood tile next to the fire and "
            u"wood tiles in play.\\n\\nPlace the wood tile to create fire."),
      Arrow(746, 46,
            u"Well done. We just scored 1 point for creating the element of fire.\\n\\nIf you look at "
            u"the score area, you will notice that each player has their own row of scores showing "
            u"how many points have been scored for creating and destroying each element."),
      Place(3, 5, 2, 6, 6,
            u"Since we already have our wood tiles in place, let's create more fire by placing the "
            u"fire tile we have just been dealt."),
      Text(u"Lesson 2 - Destroying Elements\\n\\nHave another look at the Kelvara diagram. The red "
           u"arrows indicate the destruction cycle (called the Ko cycle):\\n\\nWater destroys fire, "
           u"fire destroys metal, metal destroys wood, wood destroys earth, and earth destroys "
           u"water."),
      Place(2, 5, 4, 8, 5,
            u"Destroying elements is similar to creating them, but we can only destroy elements "
            u"belonging to our opponent.\\n\\nSo, to destroy our opponent's water tile, we need to "
            u"place two earth tiles next to it. Again, all three tiles must be touching each "
            u"other.\\n\\nPlace the first earth tile."),
      Place(3, 5, 5, 7, 6,
            u"OK, now we simply need to place our second earth tile so all three are touching."),
      Arrow(970, 46,
            u"Good. You will notice that we have scored another point.\\n\\nThis time the score is "
            u"the second of the two numbers to indicate the element was destroyed."),
      Text(u"Lesson 3 \u2013 Transforming\\n\\nTransforming an element allows you to change it from "
           u"yin (black) to yang (white), or vice versa.\\nTo transform an element tile, two elements "
           u"of one colour must be touching the same element of the opposing colour.\\n\\nAs with "
           u"creating and destroying, all three tiles must be touching each other."),
      Place(2, 6, 5, 6, 2,
            u"Transforming does not score any points, but it can be used to aid your strategy, or "
            u"hinder your opponent's plans.\\n\\nWe already have one of our earth tiles next to our "
            u"opponent's. Let's place another earth to transform the opponent's tile."),
      Text(u"Well done. There are other types of tile, but we'll explain those as you play your "
           u"first game.\\n\\nLet's skip to the end of the game and look at how the scores work."),
      Text(u"Lesson 4 \u2013 Scoring\\n\\nAll the points scored for creating (Seng) and destroying "
           u"(Ko) are added up to form the base score for each player.\\n\\nBonus points are awarded "
           u"for balanced play."),
      Text(u"If, for a particular element, you have scored Seng and Ko, you score 1 extra "
           u"point.\\n\\nIf you have Seng for each element, you score 2 bonus points. The same "
           u"applies for Ko.\\n\\nIf you get all these bonuses, a further bonus point is awarded."),
      Text(u"That concludes the tutorial.\\n\\nYou can now have a go at playing a real game from the "
           u"main menu."),
  };
}
