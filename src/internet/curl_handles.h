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

class TTransferView;

// Runs the transfer on a worker thread while the calling thread keeps the view alive
// (CancelRequested at least every 50 ms) and shows the progress. Cancel closes the
// transfer's connections, so that it ends within a second even while the library waits
// on a silent server: CURLE_ABORTED_BY_CALLBACK. The handle's progress and socket
// callbacks are taken for this; its other callbacks run on the worker thread and must
// not touch the view.
CURLcode PerformWithCancel(CURL* c, TTransferView* view);

}  // namespace nrx
