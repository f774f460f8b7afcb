// The shorthand requests and the scheme rule, the same whichever back end
// carries them.
#include <cctype>

#include "platform/net/HttpClient.h"

namespace platform {

bool HasHttpScheme(std::string_view url) {
    auto starts = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

std::string RefusalOf(const HttpRequest& request) {
    if (!HasHttpScheme(request.url)) return "only http and https URLs are fetched";
    if (request.method != "GET" && request.method != "POST") return "unsupported method";
    return {};
}

void HttpClient::Get(std::string url, Completion done) {
    HttpRequest r;
    r.url = std::move(url);
    Send(std::move(r), std::move(done));
}

void HttpClient::GetToFile(std::string url, std::filesystem::path file, Completion done) {
    HttpRequest r;
    r.url = std::move(url);
    r.outputFile = std::move(file);
    Send(std::move(r), std::move(done));
}

void HttpClient::Post(std::string url, std::string body, std::string contentType, Completion done) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    Send(std::move(r), std::move(done));
}

}  // namespace platform
