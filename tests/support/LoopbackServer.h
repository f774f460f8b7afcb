// A real HTTP server on 127.0.0.1 with an ephemeral port, for the length of a
// test. Add handlers to `http`, then Start(); the destructor stops it.
#pragma once
#include <httplib.h>

#include <string>
#include <thread>

class LoopbackServer {
public:
    httplib::Server http;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Binds and returns once the server accepts requests.
    void Start();
    int Port() const { return port_; }
    std::string Url(const std::string& path) const;

private:
    int port_ = 0;
    std::thread thread_;
};
