// One request of the HttpClient, with the limits it runs under.
#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::string body;         // POST only
    std::string contentType;  // POST only; empty: application/octet-stream
    std::string bearerToken;  // sent as "Authorization: Bearer TOKEN" when set
    // When set, a successful body is written here (through "<file>.part" and a
    // rename, so the file is either complete or absent); the folder must exist.
    std::filesystem::path outputFile;
    std::chrono::milliseconds timeout{15000};
    std::chrono::milliseconds connectTimeout{5000};
    std::size_t maxBodyBytes = 8u << 20;
    int maxRedirects = 5;
    // An error status (400 and up) ends the transfer before its body: the
    // response carries the status and no body.
    bool stopAtErrorStatus = false;
};

// Whether the URL is one a client fetches: http or https, in any case. Every
// back end refuses the rest (file:, data:, ...) before anything goes out.
bool HasHttpScheme(std::string_view url);
// Why a client will not send the request (not http or https, a method other
// than GET or POST), or empty when it will.
std::string RefusalOf(const HttpRequest& request);

}  // namespace platform
