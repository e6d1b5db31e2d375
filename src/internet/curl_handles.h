// Owners of libcurl's handles, for the transfer engine and the mail sending.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace nrx {

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct CurlListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;
using CurlListPtr = std::unique_ptr<curl_slist, CurlListDeleter>;

// A new handle, the library set up once first; empty when none could be made.
CurlPtr NewCurlHandle();

// Adds a line to the list (a failed append leaves the list as it was).
void AppendLine(CurlListPtr& list, const std::string& line);

}  // namespace nrx
