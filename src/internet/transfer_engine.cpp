#include "internet/transfer_engine.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace nrx {

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

struct TransferState {
  std::string* body;
  TTransferView* view;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* state = static_cast<TransferState*>(user);
  state->body->append(data, size * count);
  return size * count;
}

int Progress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
             curl_off_t upNow) {
  auto* state = static_cast<TransferState*>(user);
  if (!state->view) return 0;
  const curl_off_t total = downTotal + upTotal;
  if (total > 0) state->view->SetProgress(static_cast<int>((downNow + upNow) * 100 / total));
  return state->view->CancelRequested() ? 1 : 0;
}

// The library's result as an error code of the user's texts.
int ErrorCode(CURLcode rc) {
  switch (rc) {
    case CURLE_COULDNT_CONNECT:
      return 10061;
    case CURLE_OPERATION_TIMEDOUT:
      return 10060;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return 11001;
    case CURLE_ABORTED_BY_CALLBACK:
      return 301;
    case CURLE_READ_ERROR:
    case CURLE_FILE_COULDNT_READ_FILE:
      return 302;
    case CURLE_URL_MALFORMAT:
      return 152;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return 153;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
      return 10052;
    // A server whose certificate cannot be trusted is refused.
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
      return 11013;
    default:
      return 10069;
  }
}

}  // namespace

std::filesystem::path& TransferAuthorityFile() {
  static std::filesystem::path file;
  return file;
}

TTransferResult HttpPost(const THttpRequest& request, TTransferView* view) {
  InitCurlOnce();
  TTransferResult result;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    result.Code = 10050;
    return result;
  }
  CURL* c = curl.get();
  TransferState state{&result.Body, view};
  char errorText[CURL_ERROR_SIZE] = {};

  std::unique_ptr<curl_slist, ListDeleter> headers(
      curl_slist_append(nullptr, ("Content-Type: " + request.ContentType).c_str()));
  curl_easy_setopt(c, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(c, CURLOPT_POST, 1L);
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.Body.data());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_USERAGENT, request.UserAgent.c_str());
  // An empty text keeps the library from taking a proxy from the environment.
  const std::string proxy =
      request.ProxyServer.empty()
          ? std::string()
          : request.ProxyServer + ":" + std::to_string(request.ProxyPort ? request.ProxyPort : 80);
  curl_easy_setopt(c, CURLOPT_PROXY, proxy.c_str());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, request.Limits.ConnectSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, request.Limits.TotalSeconds);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, request.Limits.LowSpeedBytes);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, request.Limits.LowSpeedSeconds);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  const std::string authorities = TransferAuthorityFile().string();
  if (!authorities.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, authorities.c_str());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &state);

  const CURLcode rc = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.HttpStatus);
  if (rc != CURLE_OK) {
    result.Code = ErrorCode(rc);
    result.Description = errorText[0] ? errorText : curl_easy_strerror(rc);
    result.Body.clear();
  } else if (result.HttpStatus >= 400) {
    result.Code = 151;
    result.Description = std::to_string(result.HttpStatus);
    result.Body.clear();
  }
  if (view) view->SetProgress(100);
  return result;
}

namespace {

void AppendEncoded(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : text) {
    const auto u = static_cast<unsigned char>(ch);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
        u == '_' || u == '.' || u == '~') {
      out += ch;
    } else if (u == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
}

}  // namespace

std::string FormField(std::string_view name, std::string_view value) {
  std::string out;
  AppendEncoded(out, name);
  out += '=';
  AppendEncoded(out, value);
  return out;
}

}  // namespace nrx
