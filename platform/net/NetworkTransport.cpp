/*
 * Carries posts through curl on a worker thread that the first `send` starts. Ownership of a
 * transfer passes from `waiting_` to `under_way_` to `arrived_`; the mutex guards the two queues,
 * while the map belongs to the worker until it is joined. `deliver` runs the completions on its
 * caller's thread. The destructor stops the worker and drops what is unfinished, without calling
 * its completion.
 */
#include <curl/curl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/Owned.h"
#include "platform/net/http.h"

namespace stage {
namespace {

constexpr std::size_t kLargestReply = std::size_t{16} << 20;
// Only an upper limit: traffic, curl's own timeouts and a wakeup all end the wait sooner.
constexpr int kIdleWaitMilliseconds = 60'000;

/// One request on its way. Between `send` and its arrival only the worker touches it.
struct Transfer {
  Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};
  HttpRequest request;
  HttpResult result;
  HttpCompletion done;
};

// Curl passes 1 as the second argument, so `count` is the number of bytes.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
  std::string& body = static_cast<Transfer*>(transfer)->result.body;
  // Returning less than `count` makes curl fail the transfer. A reply of exactly 16 MiB still
  // fits.
  if (body.size() + count > kLargestReply) return 0;
  body.append(bytes, count);
  return count;
}

// Curl keeps pointers to the body and to the transfer without copying either, so the request must
// be in its final place before this call and the transfer must not move afterwards.
void configure(Transfer& transfer) {
  CURL* handle = transfer.handle.get();
  const HttpRequest& request = transfer.request;
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_DEFAULT_PROTOCOL, "http");
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.timeout_seconds));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  // Signals for timeouts do not go together with a worker thread.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // A request on a kept connection that has died is sent again, and might be charged twice.
  curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
  // Quitting must not wait for a name lookup.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
}

/// Runs all transfers on one worker thread.
class NetworkTransport : public HttpTransport {
 public:
  ~NetworkTransport() override {
    // Without a worker nothing was ever sent, and there is no multi handle either.
    if (!worker_.joinable()) return;
    stopping_ = true;
    // Without the wakeup the join could wait for the whole idle time.
    curl_multi_wakeup(multi_.get());
    worker_.join();
    // The easy handles must leave the multi handle before they are cleaned up, which happens when
    // the map is destroyed.
    for (const auto& [handle, transfer] : under_way_)
      curl_multi_remove_handle(multi_.get(), handle);
  }

  void send(HttpRequest request, HttpCompletion done) override {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    configure(*transfer);
    if (!worker_.joinable()) {
      // The worker uses the multi handle from its first pass, so it is made before the thread
      // starts.
      multi_.reset(curl_multi_init());
      worker_ = std::thread(&NetworkTransport::work, this);
    }
    put(std::move(transfer), waiting_);
    // Comes after `put`, so that the woken worker finds the transfer. If the worker is not
    // sleeping yet, its next poll returns at once.
    curl_multi_wakeup(multi_.get());
  }

  void deliver() override {
    // The queue is emptied under the lock but the completions run outside it, so a completion may
    // send another request without a deadlock.
    for (const auto& transfer : take(arrived_)) transfer->done(transfer->result);
  }

 private:
  using Queue = std::vector<std::unique_ptr<Transfer>>;

  void put(std::unique_ptr<Transfer> transfer, Queue& queue) {
    const std::lock_guard lock(mutex_);
    queue.push_back(std::move(transfer));
  }

  Queue take(Queue& queue) {
    const std::lock_guard lock(mutex_);
    return std::exchange(queue, {});
  }

  void work() {
    while (!stopping_) {
      for (auto& transfer : take(waiting_)) {
        CURL* handle = transfer->handle.get();
        under_way_[handle] = std::move(transfer);
        curl_multi_add_handle(multi_.get(), handle);
      }
      int count = 0;
      curl_multi_perform(multi_.get(), &count);
      while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        finish(message->easy_handle, message->data.result);
      }
      curl_multi_poll(multi_.get(), nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
  }

  void finish(CURL* handle, CURLcode outcome) {
    // Removing the handle invalidates curl's message, which is why its fields come in by value.
    curl_multi_remove_handle(multi_.get(), handle);
    auto transfer = std::move(under_way_.extract(handle).mapped());
    // A failure also discards any part of the body that had come. An HTTP status such as 404 is
    // not a failure here.
    if (outcome != CURLE_OK) transfer->result = {.error = outcome};
    put(std::move(transfer), arrived_);
  }

  Owned<CURLM, curl_multi_cleanup> multi_;
  std::map<CURL*, std::unique_ptr<Transfer>> under_way_;
  std::mutex mutex_;
  Queue waiting_;
  Queue arrived_;
  std::atomic<bool> stopping_ = false;
  std::thread worker_;
};

// The header repeats curl's numbers so that its users need not include curl.
static_assert(kHttpNoConnection == CURLE_COULDNT_CONNECT);
static_assert(kHttpTimedOut == CURLE_OPERATION_TIMEDOUT);

}  // namespace

std::unique_ptr<HttpTransport> make_network_transport() {
  return std::make_unique<NetworkTransport>();
}

}  // namespace stage
