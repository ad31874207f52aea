// Tips for the new-game screen, one short line each, taken from the rules.
#include "assetgen/DataFiles.h"

namespace assetgen {

std::vector<std::string> GameTips() {
  return {
      "The creation cycle runs Wood, Fire, Earth, Metal, Water and back to Wood.",
      "Two touching Wood tiles beside your Fire tile create the Fire (Seng).",
      "Wood destroys Earth, Earth destroys Water and Water destroys Fire (Ko).",
      "Fire destroys Metal and Metal destroys Wood.",
      "To destroy, put a pair of one element against the enemy tile it beats.",
      "All three tiles of a triangle must touch each other to create or destroy.",
      "Created and destroyed tiles score their points, then leave the board.",
      "Your pair of an element turns an enemy tile of that element to your side.",
      "A turned tile checks its own triangles at once, so turns can cascade.",
      "Transforming scores nothing, but it can set up your next triangle.",
      "Watch the enemy pairs: a badly placed tile is destroyed at once.",
      "The Kelvara tile stands for any element, but it is never created.",
      "Any pair of one element, or an element and a Kelvara, destroys a Kelvara.",
      "Two Kelvara tiles of one side destroy any enemy tile in their triangle.",
      "Put a Yin Yang tile on any tile in play to turn it to the other side.",
      "Put a Move tile on one of your tiles, then place that tile anew.",
      "Score both Seng and Ko in one element for a balance bonus point.",
      "Seng in all five elements earns 2 bonus points, and so does Ko in all five.",
      "Win both the all-Seng and the all-Ko bonus for one more point.",
      "Dragon style: place your tile next to any tile on the board.",
      "Snake style: place next to one of your own tiles whenever you have one.",
      "Tiger style: any free cell of the board will do.",
      "Solitaire: clear all twelve yin tiles from the board as fast as you can.",
      "No special tiles are dealt in the first round of a game.",
      "A small deck holds 20 tiles for each side, a large deck 25.",
      "The slot button on the right shows where your tile may go.",
      "Press P to pause a game and F12 to save a screenshot.",
  };
}

}  // namespace assetgen
