#include "support/LoopbackServer.h"

#include <chrono>

LoopbackServer::LoopbackServer() {
    // One request per connection: a kept-alive connection holds a server
    // thread, and a burst of them would queue the rest for seconds.
    http.set_keep_alive_max_count(1);
}

LoopbackServer::~LoopbackServer() {
    if (!thread_.joinable()) return;
    http.stop();
    thread_.join();
}

void LoopbackServer::Start() {
    port_ = http.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http.listen_after_bind(); });
    // stop() before the accept loop runs would be ignored and the join would hang.
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}
