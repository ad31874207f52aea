// The network help document opened from the lobby.
#include "assetgen/DataFiles.h"

namespace assetgen {
namespace {

// Assembles the network help as one RTF string: a header that opens the outer group, a title, then
// headings, paragraphs and bulleted items in reading order, and the brace that closes the group.
// Each helper wraps its text in a group of its own, so its formatting ends with it. The text goes
// in unescaped, so a backslash or brace in it would be read as RTF.
std::string Heading(const std::string& text) { return "{\\pard\\sb240\\sa120\\b\\fs32 " + text + "\\par}\n"; }
std::string Para(const std::string& text) { return "{\\pard\\sa120\\fs22 " + text + "\\par}\n"; }
// Indents are in twips: the item stands at 480 and its first line starts 240 further left, where
// the bullet goes; the tab then brings the text to 480.
std::string Item(const std::string& text) {
  return "{\\pard\\fi-240\\li480\\sa80\\fs22 \\bullet\\tab " + text + "\\par}\n";
}

}  // namespace

Bytes NetworkHelpDocument() {
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
                    "\\viewkind4\\uc1\\f0\n";
  // Font sizes are in half points, so 44 is 22 pt, against 16 pt for headings and 11 pt for the
  // rest.
  rtf += "{\\pard\\qc\\sa240\\b\\fs44 Kelvara Network Play\\par}\n";
  rtf += Para("Two players can play Kelvara on two computers, over a local network or the "
              "internet. One computer hosts the game, the other joins it.");
  rtf += Heading("Hosting a game");
  rtf += Item("On the new-game screen set both players to Human, the play mode to Network and the "
              "style to Dragon, Snake or Tiger, then click SETUP GAME to open the lobby.");
  rtf += Item("Click HOST GAME.");
  rtf += Item("The host page shows your local IP address (for players on the same network) and "
              "your internet IP address (for players elsewhere). Tell your opponent the one that fits.");
  rtf += Item("When your opponent has joined, choose which seat (yang or yin) each of you plays "
              "and start the game. The host's style and deck are played.");
  rtf += Heading("Joining a game");
  rtf += Item("Open the lobby the same way, click JOIN GAME and type the host's IP address: digits and dots only, at most 15 "
              "characters, for example 192.168.1.20.");
  rtf += Item("Click Connect and wait for the host to start the game.");
  rtf += Heading("Ports and firewalls");
  // The port and the timeout are plain text here, so a changed default must be changed in these
  // lines too.
  rtf += Item("Kelvara talks over UDP port 8086. The port can be changed with the port line of "
              "options.dat; both players must use the same port.");
  rtf += Item("A connection that gets no answer for 10 seconds is given up (the timeout line of "
              "options.dat, in milliseconds).");
  rtf += Item("The host's firewall must let Kelvara receive on that port. Behind a home router, "
              "forward UDP port 8086 to the hosting computer.");
  rtf += Heading("During the game");
  rtf += Item("Use the chat button at the top right to switch between the chat and the score area.");
  rtf += Item("Network games are not saved and do not enter the high-score table.");
  rtf += Item("When a game ends, Play Again takes both players back to the lobby for a new game.");
  rtf += "}\n";
  return ToBytes(rtf);
}

}  // namespace assetgen
