#include "internet/transfer_engine.h"

#include "internet/curl_handles.h"
#include "internet/transfer_errors.h"

#include <curl/curl.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace nrx {

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TransferState {
  std::string* body;
  TTransferView* view;  // kept for the callers' sake; only PerformWithCancel calls it
  std::uint64_t maxBytes = UINT64_MAX;
  bool tooLong = false;
};

// Keeps the reply, up to its cap: a server that never stops sending ends the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* state = static_cast<TransferState*>(user);
  const std::size_t bytes = size * count;
  if (state->body->size() + bytes > state->maxBytes) {
    state->tooLong = true;
    return 0;
  }
  state->body->append(data, bytes);
  return bytes;
}

// What the worker thread of PerformWithCancel shares with the thread that waits.
struct CancellableRun {
  std::mutex lock;
  std::condition_variable finished;
  bool done = false;
  std::vector<curl_socket_t> sockets;  // the transfer's open connections
  std::atomic<int> percent{-1};
  std::atomic<bool> cancelled{false};
};

int RunProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                curl_off_t upNow) {
  auto* run = static_cast<CancellableRun*>(user);
  const curl_off_t total = downTotal + upTotal;
  if (total > 0) run->percent = static_cast<int>((downNow + upNow) * 100 / total);
  return run->cancelled ? 1 : 0;
}

curl_socket_t OpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
  auto* run = static_cast<CancellableRun*>(user);
  const curl_socket_t s = ::socket(address->family, address->socktype, address->protocol);
  if (s == CURL_SOCKET_BAD) return s;
  const std::lock_guard<std::mutex> hold(run->lock);
  // Cancelled before it opened: the connection fails at once.
  if (run->cancelled) ::shutdown(s, SHUT_RDWR);
  run->sockets.push_back(s);
  return s;
}

int CloseSocket(void* user, curl_socket_t s) {
  auto* run = static_cast<CancellableRun*>(user);
  {
    const std::lock_guard<std::mutex> hold(run->lock);
    std::erase(run->sockets, s);
  }
  return ::close(s);
}

// The library's result as an error code of the user's texts.
int ErrorCode(CURLcode rc) {
  switch (rc) {
    case CURLE_LOGIN_DENIED:
      return 141;
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_QUOTE_ERROR:
      return 302;
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_CANT_GET_HOST:
      return 142;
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
    case CURLE_USE_SSL_FAILED:
      return 146;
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

// The settings every transfer shares: limits, TLS verified, Cancel and progress.
void CommonOptions(CURL* c, const TTransferLimits& limits, TransferState& state, char* errorText) {
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.ConnectSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, limits.TotalSeconds);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, limits.LowSpeedBytes);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits.LowSpeedSeconds);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  const std::string& authorities = TransferAuthorityFile().native();
  if (!authorities.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, authorities.c_str());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &state);
}

// An empty text keeps the library from taking a proxy from the environment.
std::string ProxyText(const THttpRequest& request) {
  if (request.ProxyServer.empty()) return std::string();
  return request.ProxyServer + ":" + std::to_string(request.ProxyPort ? request.ProxyPort : 80);
}

void Finish(CURLcode rc, const char* errorText, TTransferResult& result) {
  if (rc != CURLE_OK) {
    result.Code = ErrorCode(rc);
    result.Description = errorText[0] ? errorText : curl_easy_strerror(rc);
    result.Body.clear();
  }
}

// A refused certificate says which server and why (see CertificateRefusalText).
void ExplainCertificate(CURLcode rc, const std::string& server, TTransferResult& result) {
  if (rc == CURLE_PEER_FAILED_VERIFICATION)
    result.Description = CertificateRefusalText(server, result.Description);
}

// The host of an address, for the user's messages.
std::string UrlHost(const std::string& url) {
  std::string host = url;
  if (CURLU* u = curl_url()) {
    char* part = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK && part)
      host = part;
    curl_free(part);
    curl_url_cleanup(u);
  }
  return host;
}

std::string Escaped(CURL* c, std::string_view text) {
  std::unique_ptr<char, decltype(&curl_free)> e(
      curl_easy_escape(c, text.data(), static_cast<int>(text.size())), curl_free);
  return e ? std::string(e.get()) : std::string();
}

}  // namespace

CurlPtr NewCurlHandle() {
  InitCurlOnce();
  return CurlPtr(curl_easy_init());
}

CURLcode PerformWithCancel(CURL* c, TTransferView* view) {
  // Cancel pressed before the start: nothing is sent.
  if (view && view->CancelRequested()) return CURLE_ABORTED_BY_CALLBACK;
  CancellableRun run;
  // Every connection closes with the transfer, while the socket callbacks are valid.
  curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, RunProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &run);
  curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
  curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, &run);
  curl_easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
  curl_easy_setopt(c, CURLOPT_CLOSESOCKETDATA, &run);
  CURLcode rc = CURLE_OK;
  std::thread worker([&] {
    rc = curl_easy_perform(c);
    const std::lock_guard<std::mutex> hold(run.lock);
    run.done = true;
    run.finished.notify_all();
  });
  std::unique_lock<std::mutex> hold(run.lock);
  while (!run.done) {
    run.finished.wait_for(hold, std::chrono::milliseconds(50));
    if (run.done || !view) continue;
    hold.unlock();
    if (const int percent = run.percent.exchange(-1); percent >= 0) view->SetProgress(percent);
    const bool cancel = !run.cancelled && view->CancelRequested();
    hold.lock();
    if (cancel) {
      // A library call that waits on a silent server wakes when its connection goes.
      run.cancelled = true;
      for (const curl_socket_t s : run.sockets) ::shutdown(s, SHUT_RDWR);
    }
  }
  hold.unlock();
  worker.join();
  // The options point at this frame: the handle must not call them again.
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, nullptr);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 1L);
  return run.cancelled && rc != CURLE_OK ? CURLE_ABORTED_BY_CALLBACK : rc;
}

void AppendLine(CurlListPtr& list, const std::string& line) {
  if (curl_slist* grown = curl_slist_append(list.get(), line.c_str())) {
    (void)list.release();
    list.reset(grown);
  }
}

std::string ReplyTooLongText(std::uint64_t maxBytes) {
  return "The reply is larger than " + std::to_string(maxBytes) + " bytes.";
}

std::filesystem::path& TransferAuthorityFile() {
  static std::filesystem::path file;
  return file;
}

TTransferResult HttpPost(const THttpRequest& request, TTransferView* view) {
  TTransferResult result;
  const CurlPtr curl = NewCurlHandle();
  if (!curl) {
    result.Code = 10050;
    return result;
  }
  CURL* c = curl.get();
  TransferState state{&result.Body, view, request.MaxReplyBytes};
  char errorText[CURL_ERROR_SIZE] = {};

  CurlListPtr headers;
  AppendLine(headers, "Content-Type: " + request.ContentType);
  if (!request.Accept.empty()) AppendLine(headers, "Accept: " + request.Accept);
  if (request.Http10)
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
  CommonOptions(c, request.Limits, state, errorText);
  curl_easy_setopt(c, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_POST, 1L);
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.Body.data());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_USERAGENT, request.UserAgent.c_str());
  const std::string proxy = ProxyText(request);
  curl_easy_setopt(c, CURLOPT_PROXY, proxy.c_str());

  const CURLcode rc = PerformWithCancel(c, view);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.HttpStatus);
  Finish(rc, errorText, result);
  ExplainCertificate(rc, UrlHost(request.Url), result);
  if (state.tooLong) {
    result.Code = 144;
    result.Description = ReplyTooLongText(request.MaxReplyBytes);
  } else if (rc == CURLE_OK && result.HttpStatus >= 400) {
    result.Code = 151;
    result.Description = std::to_string(result.HttpStatus);
    result.Body.clear();
  }
  if (view) view->SetProgress(100);
  return result;
}

namespace {

struct FileSink {
  std::FILE* file;
  std::uint64_t written;
  std::uint64_t limit;
  bool tooLarge;
};

std::size_t WriteToFile(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<FileSink*>(user);
  const std::size_t bytes = size * count;
  if (sink->written + bytes > sink->limit) {
    sink->tooLarge = true;
    return 0;
  }
  sink->written += bytes;
  return std::fwrite(data, 1, bytes, sink->file);
}

}  // namespace

TTransferResult HttpGetFile(const THttpRequest& request, const std::filesystem::path& file,
                            std::uint64_t maxBytes, TTransferView* view) {
  TTransferResult result;
  const CurlPtr curl = NewCurlHandle();
  if (!curl) {
    result.Code = 10050;
    return result;
  }
  std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"),
                                                         std::fclose);
  if (!out) {
    result.Code = 144;
    result.Description = file.string();
    return result;
  }
  CURL* c = curl.get();
  TransferState state{&result.Body, view};
  char errorText[CURL_ERROR_SIZE] = {};
  CommonOptions(c, request.Limits, state, errorText);
  FileSink sink{out.get(), 0, maxBytes, false};
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteToFile);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_USERAGENT, request.UserAgent.c_str());
  const std::string proxy = ProxyText(request);
  curl_easy_setopt(c, CURLOPT_PROXY, proxy.c_str());

  const CURLcode rc = PerformWithCancel(c, view);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.HttpStatus);
  const bool closed = std::fclose(out.release()) == 0;
  Finish(rc, errorText, result);
  ExplainCertificate(rc, UrlHost(request.Url), result);
  if (sink.tooLarge) {
    result.Code = 144;
    result.Description = ReplyTooLongText(maxBytes);
  } else if (rc == CURLE_OK && result.HttpStatus >= 400) {
    result.Code = 151;
    result.Description = std::to_string(result.HttpStatus);
  } else if (rc == CURLE_OK && !closed) {
    result.Code = 144;
    result.Description = file.string();
  }
  if (!result.Ok()) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
  }
  if (view) view->SetProgress(100);
  return result;
}

TTransferResult FtpUpload(const TFtpRequest& request, TTransferView* view) {
  TTransferResult result;
  const CurlPtr curl = NewCurlHandle();
  if (!curl) {
    result.Code = 10050;
    return result;
  }
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file(
      std::fopen(request.LocalFile.c_str(), "rb"), std::fclose);
  if (!file) {
    result.Code = 145;
    return result;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(request.LocalFile, ec);
  CURL* c = curl.get();
  TransferState state{&result.Body, view, THttpRequest().MaxReplyBytes};
  char errorText[CURL_ERROR_SIZE] = {};
  CommonOptions(c, request.Limits, state, errorText);

  // Each folder of the path is one CWD, so "." stays a step of its own.
  std::string url = "ftp://" + request.Account.Host + ":" +
                    std::to_string(request.Account.Port ? request.Account.Port : 21) + "/";
  std::string_view path = request.Account.RemotePath;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // A "." of its own is kept as a step: written escaped, the URL does not drop it.
    if (part == ".")
      url += "%2E/";
    else if (!part.empty())
      url += Escaped(c, part) + "/";
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  url += Escaped(c, request.RemoteName);
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(c, CURLOPT_USERNAME, request.Account.User.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, request.Account.Password.c_str());
  const bool encrypted = !request.Account.Password.empty() && !request.Account.PlainLogin;
  curl_easy_setopt(c, CURLOPT_USE_SSL,
                   static_cast<long>(encrypted ? CURLUSESSL_ALL : CURLUSESSL_TRY));
  curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_MULTICWD));
  if (!request.Account.Passive) curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READDATA, file.get());
  if (!ec) curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
  CurlListPtr before;
  for (const std::string& command : request.Before) AppendLine(before, "*" + command);
  if (before) curl_easy_setopt(c, CURLOPT_PREQUOTE, before.get());
  CurlListPtr rename;
  if (!request.RenameTo.empty()) {
    AppendLine(rename, "RNFR " + request.RemoteName);
    AppendLine(rename, "RNTO " + request.RenameTo);
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, rename.get());
  }

  const CURLcode rc = PerformWithCancel(c, view);
  Finish(rc, errorText, result);
  ExplainCertificate(rc, request.Account.Host, result);
  if (rc == CURLE_LOGIN_DENIED) result.Description = "141: 530 " + result.Description;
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
