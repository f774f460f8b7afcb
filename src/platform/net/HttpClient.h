// The game's one HTTP client. Every web request of the game (remote
// configuration, push polling, analytics uploads, cross-promotion downloads)
// goes through it, so timeouts, size limits and TLS rules are set in one place.
//
// Requests run on one worker thread (libcurl's multi interface, several
// transfers at once); Send returns at once. The completion is called exactly
// once, ON THE WORKER THREAD: it must be quick and must not touch the engine,
// the event bus or scene objects. Game code that needs the main thread hands
// the result over with Halvorn::Core::Utilities::OnMainThread (framework/core).
//
// Rules every request follows:
// - only http:// and https:// URLs, also for redirects (at most maxRedirects);
// - TLS peer and host verification are always on;
// - a body larger than maxBodyBytes fails the request (nothing partial is
//   delivered, and a download leaves no file behind);
// - a request that does not finish within `timeout` fails.
//
// A response counts as a success only when the transfer worked and the status
// is 2xx. Requests still running when the client is destroyed are abandoned
// without calling their completion (callers may be gone by then).
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

class HttpClient {
public:
    using Completion = std::function<void(HttpResponse)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Any thread. A request refused before it starts (empty or non-http URL,
    // unknown method) completes at once with an error, on the caller's thread.
    void Send(HttpRequest request, Completion done);

    void Get(std::string url, Completion done);
    void GetToFile(std::string url, std::filesystem::path file, Completion done);
    void Post(std::string url, std::string body, std::string contentType, Completion done);

    // The client of a run is CurrentServices().http (platform/sdk/Services.h).

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
