#include "internet/host_lookup.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

namespace nrx {

namespace {

constexpr const char* kNoAddress = "WINSOCKDOWN";

// What the lookup thread hands back; shared, because a lookup that takes too long is
// left to finish on its own.
struct TLookup {
  std::mutex Lock;
  std::condition_variable Done;
  bool Finished = false;
  std::string Address;
};

std::string FirstAddress(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::string();
  std::string v4, v6;
  for (addrinfo* a = found; a; a = a->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a->ai_family == AF_INET && v4.empty()) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
      if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) v4 = text;
    } else if (a->ai_family == AF_INET6 && v6.empty()) {
      const auto* in = reinterpret_cast<const sockaddr_in6*>(a->ai_addr);
      if (::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text)) v6 = text;
    }
  }
  ::freeaddrinfo(found);
  return v4.empty() ? v6 : v4;
}

}  // namespace

std::string ResolveHostAddress(const std::string& host, TTransferView* view, int seconds) {
  if (host.empty()) return kNoAddress;
  auto lookup = std::make_shared<TLookup>();
  std::thread([lookup, host] {
    std::string address = FirstAddress(host);
    const std::lock_guard<std::mutex> hold(lookup->Lock);
    lookup->Address = std::move(address);
    lookup->Finished = true;
    lookup->Done.notify_all();
  }).detach();

  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  std::unique_lock<std::mutex> hold(lookup->Lock);
  while (!lookup->Finished) {
    if (std::chrono::steady_clock::now() >= until) return kNoAddress;
    lookup->Done.wait_for(hold, std::chrono::milliseconds(50));
    if (view) {
      hold.unlock();
      const bool cancel = view->CancelRequested();
      hold.lock();
      if (cancel && !lookup->Finished) return kNoAddress;
    }
  }
  return lookup->Address.empty() ? kNoAddress : lookup->Address;
}

std::string HostOfUrl(const std::string& url) {
  std::string rest = url;
  const auto scheme = rest.find("://");
  if (scheme != std::string::npos) rest = rest.substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  const auto at = rest.rfind('@');
  if (at != std::string::npos) rest = rest.substr(at + 1);
  if (!rest.empty() && rest.front() == '[') return rest.substr(1, rest.find(']') - 1);
  return rest.substr(0, rest.find(':'));
}

}  // namespace nrx
