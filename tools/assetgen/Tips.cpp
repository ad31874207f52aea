// Tips for the new-game screen, taken from the rules; each is one short line
// that stays on the set-up panel.
#include "assetgen/DataFiles.h"

namespace assetgen {

// Builds a fresh vector from string literals on each call, so the caller owns the result and
// adding or dropping a tip needs no count changed here. Keep the comma after each literal: without
// it the compiler joins two neighbours into one long tip. Nothing here checks width; the longest
// tip now has 50 characters. Figures such as 20 and 25 tiles are plain text, so a rule change must
// be repeated by hand. The Ko cycle spans two entries, the second going on from Water.
std::vector<std::string> GameTips() {
  return {
      "Seng: Wood, Fire, Earth, Metal, Water, Wood.",
      "Two Woods touching your Fire create it (Seng).",
      "Ko: Wood beats Earth, Earth beats Water.",
      "Ko: Water beats Fire, Fire Metal, Metal Wood.",
      "A pair that beats an enemy tile destroys it.",
      "All three tiles of a triangle must touch.",
      "Created or destroyed tiles score, then leave.",
      "Your pair turns an enemy tile of its element.",
      "A turned tile acts at once: turns can cascade.",
      "Turning scores nothing but sets up triangles.",
      "Watch enemy pairs: a careless tile is lost.",
      "A Kelvara tile is any element, never created.",
      "A Kelvara falls to any pair or element + Kelvara.",
      "Your two Kelvara tiles destroy any enemy tile.",
      "A Yin Yang tile turns any tile in play over.",
      "Put a Move tile on your tile, then place it anew.",
      "Seng and Ko in one element: a bonus point.",
      "Seng, or Ko, in all five elements: 2 bonus points.",
      "Both five-element bonuses: one point more.",
      "Dragon style: place next to any tile.",
      "Snake style: place next to your own tiles.",
      "Tiger style: any free cell of the board will do.",
      "Solitaire: clear all twelve yin tiles, fast.",
      "No special tiles come in a game's first round.",
      "A small deck has 20 tiles a side, a large 25.",
      "The slot button shows where your tile may go.",
      "P pauses a game; F12 saves a screenshot.",
  };
}

}  // namespace assetgen
