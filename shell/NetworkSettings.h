// The settings of network play that "options.dat" keeps beside the shell's
// own: the port and the connect time-out. Network play fills them in; an
// application object without them neither reads nor writes those lines.
#pragma once

class TNetworkSettings {
 public:
  virtual int Port() const = 0;
  virtual int Timeout() const = 0;
  virtual void SetPort(int value) = 0;
  virtual void SetTimeout(int value) = 0;

 protected:
  ~TNetworkSettings() = default;
};
