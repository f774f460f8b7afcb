// A download that timed sequences poll once per frame: it runs on the shared
// HTTP client's worker thread and only flips its state there, so the waiting
// sequence reads the result on the main thread.
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/HttpResponse.h"

namespace Halvorn::Core::CrossPromotion {

class WebRequest {
public:
    // Starts a GET at once. A body above maxBytes fails the request.
    static std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t maxBytes,
                                           std::chrono::milliseconds timeout = std::chrono::seconds(15));

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Valid once isDone(). A network error is any transfer that failed; an
    // error status is a response outside 2xx.
    bool isNetworkError() const { return !response_.error.empty() || response_.status == 0; }
    bool isHttpError() const { return !isNetworkError() && !response_.Succeeded(); }
    std::string error() const;
    const std::string& body() const { return response_.body; }

private:
    std::atomic<bool> done_{false};
    platform::HttpResponse response_;
};

}  // namespace Halvorn::Core::CrossPromotion
