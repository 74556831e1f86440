/*
 * Runs GET requests on a worker thread and posts each outcome to the world. get puts the URL in
 * queue_ and wakes the worker; run starts queued transfers, drives them through one multi handle
 * and turns the finished ones into replies. mutex_ guards queue_ and stop_, the state both threads
 * change, while the running transfers belong to the worker alone.
 */
#include "runtime/services/web_curl.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>

#include "runtime/core/events.h"
#include "runtime/core/world.h"

namespace rt {

namespace {

constexpr long timeoutSeconds = 10;
constexpr size_t maxRunning = 4;
constexpr size_t maxWaiting = 16;  // the game polls every 10 s; more than this means the net is gone

// Owns the easy handle, which must be taken out of the multi handle before this is destroyed.
struct Transfer {
  CURL* easy = nullptr;
  std::string body;
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Returning fewer bytes than were given makes libcurl fail the transfer, so an oversized reply
  // arrives as an error with no body, never as a truncated one.
  if (t->body.size() + n > maxWebReplyBytes) return 0;  // aborts the transfer
  t->body.append(data, n);
  return n;
}

std::unique_ptr<Transfer> startTransfer(const std::string& url) {
  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy) return nullptr;
  curl_easy_setopt(t->easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(t->easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(t->easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(t->easy, CURLOPT_TIMEOUT, timeoutSeconds);
  curl_easy_setopt(t->easy, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
  curl_easy_setopt(t->easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(t->easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(t->easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, collect);
  // libcurl keeps this raw pointer; moving the unique_ptr into the map later leaves the Transfer
  // itself where it is.
  curl_easy_setopt(t->easy, CURLOPT_WRITEDATA, t.get());
  return t;
}

WebReply finishedReply(Transfer& t, CURLcode result) {
  long code = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
  // The transfer's own failure outranks the HTTP status. A completed 404 gives {404, ""}, and only
  // a 2xx gives 0 and the body.
  if (result != CURLE_OK) return {static_cast<int>(result), ""};
  if (code < 200 || code > 299) return {static_cast<int>(code), ""};
  return {0, std::move(t.body)};
}

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlWebGetRequest::CurlWebGetRequest(World& world) : world_(world) {
  globalInit();
  multi_ = curl_multi_init();
  // Started last, because run reads multi_ as soon as it begins.
  worker_ = std::thread([this] { run(); });
}

CurlWebGetRequest::~CurlWebGetRequest() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  // Cuts the worker's poll short so that join needn't wait for its timeout. The multi handle is
  // freed only after the join, as the worker uses it to the end.
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// URLs are never logged: the time-service one carries its key.
void CurlWebGetRequest::get(const std::string& url) {
  bool refused = !multi_;
  if (!refused) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts waiting requests only: with 16 queued the next is refused, whatever is running.
    refused = queue_.size() >= maxWaiting;
    if (!refused) queue_.push_back(url);
  }
  if (refused) {
    world_.post([](World& w) { w.broadcastWebReply({-1, ""}); });
    return;
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlWebGetRequest::run() {
  auto* multi = static_cast<CURLM*>(multi_);
  if (!multi) return;
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  for (;;) {
    int failedStarts = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stop_) break;
      while (!queue_.empty() && running.size() < maxRunning) {
        auto t = startTransfer(queue_.front());
        queue_.pop_front();
        if (t && curl_multi_add_handle(multi, t->easy) == CURLM_OK) {
          CURL* easy = t->easy;
          running.emplace(easy, std::move(t));
        } else {
          ++failedStarts;
        }
      }
    }
    // Posted after the lock is released, so mutex_ is never held while calling into the world.
    for (int i = 0; i < failedStarts; ++i)
      world_.post([](World& w) { w.broadcastWebReply({static_cast<int>(CURLE_FAILED_INIT), ""}); });

    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = running.find(msg->easy_handle);
      if (it == running.end()) continue;
      // The result is read before the handle is removed, since removal invalidates msg; erasing
      // the entry then frees the handle and the body.
      WebReply reply = finishedReply(*it->second, msg->data.result);
      curl_multi_remove_handle(multi, it->first);
      running.erase(it);
      world_.post([reply](World& w) { w.broadcastWebReply(reply); });
    }
    // Sleeps until there is network activity, a wakeup or one second has passed. A wakeup sent
    // before the poll begins isn't lost: the poll then returns at once.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& [easy, t] : running) curl_multi_remove_handle(multi, easy);
}

}  // namespace rt
