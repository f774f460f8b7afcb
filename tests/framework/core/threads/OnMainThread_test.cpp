#include "framework/core/utilities/OnMainThread.h"

#include <chrono>
#include <optional>
#include <thread>

#include "platform/net/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

using namespace platform;

using Halvorn::Core::Utilities::MainThreadQueue;
using Halvorn::Core::Utilities::OnMainThread;

namespace {
class OnMainThreadTest : public EngineFixture {};

TEST_F(OnMainThreadTest, AWorkerCompletionRunsOnTheMainThreadOnALaterFrame) {
    LoopbackServer server;
    server.http.Get(
        "/v", [](const httplib::Request&, httplib::Response& res) { res.set_content("7", "text/plain"); });
    server.Start();
    MainThreadQueue::Init();
    HttpClient client;
    const std::thread::id main = std::this_thread::get_id();
    std::optional<std::string> body;
    bool onMain = false;
    client.Get(server.Url("/v"), OnMainThread<HttpResponse>([&](HttpResponse r) {
                   body = r.body;
                   onMain = std::this_thread::get_id() == main;
               }));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (MainThreadQueue::PendingCount() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(body.has_value());  // handed over, not run on the worker
    Step();
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(*body, "7");
    EXPECT_TRUE(onMain);
}
}  // namespace
