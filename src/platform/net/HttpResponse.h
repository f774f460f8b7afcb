// What came back from one request of the HttpClient.
#pragma once
#include <string>

namespace platform {

struct HttpResponse {
    long status = 0;    // the HTTP status; 0 when no response arrived
    std::string body;   // empty for downloads into a file
    std::string error;  // empty when the transfer worked (whatever the status)

    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace platform
