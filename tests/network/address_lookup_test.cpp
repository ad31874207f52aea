// The addresses the lobby shows: the public one read from the address
// service's page (a server on loopback here), and this machine's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "network/Multiplayer.h"
#include "platform/HostAddress.h"
#include "platform/HttpGet.h"
#include "tests/network/HttpStub.h"

namespace {

// Checks the address look-ups by pointing a TMultiplayer, or a bare HttpGet, at stub servers on
// loopback and comparing what comes back. The controller's host and port must be set before its
// first InternetIP call, because that answer, even "Unknown", is kept for the life of the object.
// Names resolve through a replaceable table that KnownNames fills for one test, so no look-up
// depends on a real name server. The text below ends with the blank line that closes the headers;
// a test appends its page to it.
const std::string kHeaders = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n";

// Names the look-ups of one test find, in place of the suite's empty table.
class KnownNames {
 public:
  explicit KnownNames(platform::NameTable names) { platform::UseNameTable(std::move(names)); }
  // Puts back an empty table, not the one that stood before, so two of these must not overlap in
  // one scope.
  ~KnownNames() { platform::UseNameTable(platform::NameTable{}); }
  KnownNames(const KnownNames&) = delete;
  KnownNames& operator=(const KnownNames&) = delete;
};

// The host is a dotted address, which resolves even while the name table is empty.
String LookUp(TMultiplayer& mp, const netkit::HttpStub& server) {
  mp.addressServiceHost = "127.0.0.1";
  mp.addressServicePort = server.Port();
  return mp.InternetIP();
}

TEST(AddressLookupTest, TheAddressStandsBetweenTheTagsOfThePage) {
  const struct {
    const char* what;
    std::string body;
    const char16_t* expected;
  } cases[] = {
      {"a page round it", "<html>\r\n<body><IP_ADDRESS>203.0.113.7</IP_ADDRESS></body>\r\n</html>\r\n",
       u"203.0.113.7"},
      {"the very first characters", "<IP_ADDRESS>198.51.100.2</IP_ADDRESS>", u"198.51.100.2"},
      {"lines joined with nothing between", "<IP_ADD\r\nRESS>10.0.\n0.1</IP_ADDRESS>", u"10.0.0.1"},
      {"no opening tag", "<html>203.0.113.7</html>", u"Unknown"},
      {"no closing tag", "<IP_ADDRESS>203.0.113.7", u"Unknown"},
      {"the first closing tag before the opening one", "</IP_ADDRESS><IP_ADDRESS>1.2.3.4</IP_ADDRESS>",
       u"Unknown"},
      {"nothing between", "<IP_ADDRESS></IP_ADDRESS>", u"Unknown"},
      {"not an address", "<IP_ADDRESS>you have won a prize</IP_ADDRESS>", u"Unknown"},
  };
  for (const auto& c : cases) {
    netkit::HttpStub server(kHeaders + c.body);
    // A new controller for each case: a reused one would repeat the first case's answer.
    TMultiplayer mp;
    EXPECT_EQ(LookUp(mp, server), c.expected) << c.what;
  }
}

TEST(AddressLookupTest, OneHttp10RequestWithAHostHeaderPerRun) {
  const KnownNames names({{"service.kelvara.invalid", {0x7F000001}}});
  netkit::HttpStub server(kHeaders + "<IP_ADDRESS>192.0.2.1</IP_ADDRESS>");
  TMultiplayer mp;
  mp.addressServiceHost = "service.kelvara.invalid";
  mp.addressServicePort = server.Port();
  EXPECT_EQ(mp.InternetIP(), u"192.0.2.1");
  EXPECT_EQ(mp.InternetIP(), u"192.0.2.1");
  // The stub stores the request, then raises its count, then replies. An answer in hand therefore
  // means the count is up and the text can be read across threads.
  ASSERT_EQ(server.Requests(), 1);
  const std::string request = server.Request();
  EXPECT_EQ(request.rfind("GET /scripts/info.asp HTTP/1.0\r\n", 0), 0u) << request;
  // Off the standard port the Host header names the port too.
  const std::string host = "\r\nHost: service.kelvara.invalid:" + std::to_string(server.Port()) + "\r\n";
  EXPECT_NE(request.find(host), std::string::npos) << request;
}

TEST(AddressLookupTest, NoServerLeavesUnknownAndIsNotAskedAgain) {
  int closedPort = 0;
  {
    // Lives just long enough to be given a port; its destructor closes the listener, so a connect
    // to that port finds nobody.
    netkit::HttpStub gone("");
    closedPort = gone.Port();
  }
  TMultiplayer mp;
  mp.addressServiceHost = "127.0.0.1";
  mp.addressServicePort = closedPort;
  EXPECT_EQ(mp.InternetIP(), u"Unknown");
  // This server would give a good address, so "Unknown" with no request counted shows that the
  // failure was kept.
  netkit::HttpStub late(kHeaders + "<IP_ADDRESS>192.0.2.1</IP_ADDRESS>");
  mp.addressServicePort = late.Port();
  EXPECT_EQ(mp.InternetIP(), u"Unknown");
  EXPECT_EQ(late.Requests(), 0);
  EXPECT_EQ(std::string(kAddressServiceHost), "kelvara.example.org");
  EXPECT_EQ(TMultiplayer().addressServicePort, 80);
}

TEST(AddressLookupTest, TheReplyIsCutAtItsBoundAndASilentServerAtTheTimeOut) {
  netkit::HttpStub chatty(kHeaders + std::string(100000, 'x'));
  platform::HttpRequest request{"127.0.0.1", chatty.Port(), "/", 2000, 1000};
  // The 1000 bounds the page without its headers: of 100000 characters the first 1000 come back,
  // as a success and not a failure.
  const auto body = platform::HttpGet(request);
  ASSERT_TRUE(body);
  EXPECT_EQ(*body, std::string(1000, 'x'));

  netkit::HttpStub silent("", true);
  request.port = silent.Port();
  request.timeoutMs = 200;
  EXPECT_FALSE(platform::HttpGet(request));
}

// The frame loop waits for the look-up, so every way it can fail ends within
// the time limit; the slack only absorbs a slow test machine.
TEST(AddressLookupTest, EveryFailureEndsWithinTheTimeLimit) {
  ASSERT_TRUE(platform::HttpTimeLimitCoversNameLookUp());
  constexpr int kLimitMs = 300;
  constexpr auto kSlack = std::chrono::seconds(4);
  int closedPort = 0;
  {
    netkit::HttpStub gone("");
    closedPort = gone.Port();
  }
  netkit::HttpStub silent("", true);
  // One line break short of the blank line that ends the headers.
  netkit::HttpStub headersOnly("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n", true);
  // The whole page arrives, but without a length header only the closing of the connection marks
  // its end, and this stub holds it open.
  netkit::HttpStub shortPage(kHeaders + "<IP_ADDRESS>192.0.2.1</IP_ADDRESS>", true);
  const struct {
    const char* what;
    std::string host;
    int port;
  } cases[] = {
      {"a name that does not resolve", "no-such-host.invalid", 80},
      {"nobody listening", "127.0.0.1", closedPort},
      {"a server that never answers", "127.0.0.1", silent.Port()},
      {"headers that never end", "127.0.0.1", headersOnly.Port()},
      {"a page that never ends", "127.0.0.1", shortPage.Port()},
  };
  for (const auto& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::HttpGet({c.host, c.port, "/", kLimitMs, 1000})) << c.what;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kLimitMs) + kSlack) << c.what;
  }
}

TEST(AddressLookupTest, ThisMachinesAddressIsTheFirstOfItsNameDottedOrUnknown) {
  EXPECT_EQ(platform::DottedIPv4(0x7F000001), "127.0.0.1");
  // The highest byte comes first: C0, A8, 0A, FE are 192, 168, 10, 254.
  EXPECT_EQ(platform::DottedIPv4(0xC0A80AFE), "192.168.10.254");
  EXPECT_EQ(platform::ResolveIPv4("127.0.0.1"), 0x7F000001u);
  EXPECT_FALSE(platform::ResolveIPv4("no-such-host.invalid"));
  // Has to come before the table below is filled with this machine's name.
  EXPECT_EQ(TMultiplayer().LocalIP(), u"Unknown") << "this machine's name is not in the empty table";

  char own[256] = {};
  // One byte less than the buffer, so the zero fill still ends a name that was cut.
  ASSERT_EQ(gethostname(own, sizeof own - 1), 0);
  const KnownNames names({{own, {0xC0000205, 0x0A000001}}, {"joiner.kelvara.invalid", {0x7F000001}}});
  TMultiplayer mp;
  EXPECT_EQ(mp.LocalIP(), u"192.0.2.5");
  EXPECT_EQ(platform::ResolveIPv4("joiner.kelvara.invalid"), 0x7F000001u);
  EXPECT_FALSE(platform::ResolveIPv4("no-such-host.invalid"));
}

}  // namespace
