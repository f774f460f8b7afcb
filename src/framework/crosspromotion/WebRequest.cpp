#include "framework/crosspromotion/WebRequest.h"

#include "platform/net/HttpClient.h"
#include "platform/sdk/Services.h"

using namespace platform;

namespace Halvorn::Core::CrossPromotion {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, std::size_t maxBytes,
                                            std::chrono::milliseconds timeout) {
    auto request = std::make_shared<WebRequest>();
    HttpRequest http;
    http.url = url;
    http.maxBodyBytes = maxBytes;
    http.timeout = timeout;
    // A missing file must not cost its error page: media are up to 32 MB.
    http.stopAtErrorStatus = true;
    // The completion keeps the request alive even when its waiter is gone.
    CurrentServices().http->Send(std::move(http), [request](HttpResponse response) {
        request->response_ = std::move(response);
        request->done_.store(true, std::memory_order_release);
    });
    return request;
}

std::string WebRequest::error() const {
    if (!response_.error.empty()) return response_.error;
    if (response_.status == 0) return "no response";
    return "HTTP/1.1 " + std::to_string(response_.status);
}

}  // namespace Halvorn::Core::CrossPromotion
