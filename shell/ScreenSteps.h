// What a change of screen does beyond the application object's own state: the
// steps that reach the game in progress, network play and the screens above
// the shell. The program's start-up fills them in; a blank application object
// without them (in a test) only moves its screen state and fade.
#pragma once

class TSystem;

class TScreenSteps {
 public:
  virtual ~TScreenSteps() = default;

  // Asked before anything changes; false keeps the current screen (a network
  // game asks its player first).
  virtual bool MayLeave(TSystem& sys, int target) = 0;
  // The fade out of sys.screen towards `target` has begun.
  virtual void Leaving(TSystem& sys, int target) = 0;
  // The fade-out has ended and `target` is entered; sys.screen is still the
  // screen left.
  virtual void Entering(TSystem& sys, int target) = 0;
};
