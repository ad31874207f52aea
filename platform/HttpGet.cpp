#include "platform/HttpGet.h"

#include <curl/curl.h>

#include <memory>

#include "platform/HostAddress.h"
#include "platform/detail/NameTable.h"

namespace platform {

namespace {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Url = std::unique_ptr<CURLU, UrlDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;

bool LibraryReady() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

// The pieces go in one by one so that a host with odd characters is refused
// rather than read as another part of the address.
Url UrlOf(const HttpRequest& request) {
  Url url(curl_url());
  if (!url) return nullptr;
  const std::string port = std::to_string(request.port);
  if (curl_url_set(url.get(), CURLUPART_SCHEME, "http", 0) != CURLUE_OK ||
      curl_url_set(url.get(), CURLUPART_HOST, request.host.c_str(), 0) != CURLUE_OK ||
      curl_url_set(url.get(), CURLUPART_PORT, port.c_str(), 0) != CURLUE_OK ||
      curl_url_set(url.get(), CURLUPART_PATH, request.path.c_str(), 0) != CURLUE_OK) {
    return nullptr;
  }
  return url;
}

struct Body {
  std::string bytes;
  std::size_t limit = 0;
  bool cut = false;
};

// Keeps the body up to its bound; taking less than offered ends the transfer.
std::size_t Keep(char* data, std::size_t size, std::size_t count, void* sink) {
  Body& body = *static_cast<Body*>(sink);
  const std::size_t offered = size * count;
  const std::size_t room = body.limit - body.bytes.size();
  const std::size_t taken = offered < room ? offered : room;
  body.bytes.append(data, taken);
  if (taken < offered) body.cut = true;
  return taken;
}

// The time limit runs over the name look-up too: the library looks names up
// on a thread of its own, and the quick exit lets it leave that thread behind
// once time is up instead of waiting for a slow name service. No signals, as
// the game has threads of its own.
bool Configure(CURL* easy, CURLU* url, const HttpRequest& request, Body& body) {
  return curl_easy_setopt(easy, CURLOPT_CURLU, url) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0)) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs)) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Keep) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body) == CURLE_OK;
}

// While a table stands in for the resolver, the library is handed the
// table's addresses for the host and asks no name server, nor a proxy from
// the environment, which it would have to look up. False when the host is
// not in the table, so it does not resolve.
bool UseTheNameTable(CURL* easy, const HttpRequest& request, List& resolve) {
  if (!detail::NameTableInUse()) return true;
  if (curl_easy_setopt(easy, CURLOPT_PROXY, "") != CURLE_OK) return false;
  const auto listed = detail::TableAddresses(request.host);
  if (!listed) return true;
  if (listed->empty()) return false;
  std::string entry = request.host + ":" + std::to_string(request.port) + ":";
  for (size_t i = 0; i < listed->size(); ++i) entry += (i > 0 ? "," : "") + DottedIPv4((*listed)[i]);
  resolve.reset(curl_slist_append(nullptr, entry.c_str()));
  return resolve && curl_easy_setopt(easy, CURLOPT_RESOLVE, resolve.get()) == CURLE_OK;
}

}  // namespace

bool HttpTimeLimitCoversNameLookUp() {
  return (curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_ASYNCHDNS) != 0;
}

std::optional<std::string> HttpGet(const HttpRequest& request) {
  if (request.host.empty() || request.port <= 0 || request.port > 0xFFFF) return std::nullopt;
  // libcurl reads a limit of 0 as none at all.
  if (request.timeoutMs <= 0 || !LibraryReady()) return std::nullopt;
  const Url url = UrlOf(request);
  const Easy easy(curl_easy_init());
  Body body;
  body.limit = request.maxReplyBytes;
  List resolve;
  if (!url || !easy || !Configure(easy.get(), url.get(), request, body) ||
      !UseTheNameTable(easy.get(), request, resolve)) {
    return std::nullopt;
  }
  const CURLcode result = curl_easy_perform(easy.get());
  if (result == CURLE_OK || (result == CURLE_WRITE_ERROR && body.cut)) return std::move(body.bytes);
  return std::nullopt;
}

}  // namespace platform
