#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "support/LoopbackServer.h"

using namespace platform;

namespace {

constexpr std::size_t kLargeErrorPage = 32u << 20;
std::atomic<std::size_t> errorPageBytesSent{0};

// The test server's routes.
void AddRoutes(LoopbackServer& server) {
    httplib::Server& http = server.http;
    http.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello world", "text/plain");
    });
    http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(64 * 1024, 'x'), "application/octet-stream");
    });
    http.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        res.set_content("late", "text/plain");
    });
    http.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // A missing file whose error page is as large as a video may be.
    http.Get("/missing-large", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        errorPageBytesSent = 0;
        res.set_content_provider(kLargeErrorPage, "text/html",
                                 [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     static const std::string chunk(64 * 1024, 'e');
                                     const std::size_t n = std::min(length, chunk.size());
                                     if (!sink.write(chunk.data(), n)) return false;
                                     errorPageBytesSent = offset + n;
                                     return true;
                                 });
    });
    http.Get("/redirect-http",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    http.Get("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
    });
    http.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    server.Start();
}

HttpResponse Await(HttpClient& client, HttpRequest request) {
    std::promise<HttpResponse> promise;
    auto future = promise.get_future();
    client.Send(std::move(request), [&](HttpResponse r) { promise.set_value(std::move(r)); });
    EXPECT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    return future.get();
}

HttpRequest GetOf(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { AddRoutes(server); }
    LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetsABodyOnTheWorkerThread) {
    std::promise<std::pair<HttpResponse, std::thread::id>> promise;
    client.Get(server.Url("/hello"), [&](HttpResponse r) {
        promise.set_value({std::move(r), std::this_thread::get_id()});
    });
    auto [response, thread] = promise.get_future().get();
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello world");
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, StatusesAndFailuresAreNotSuccesses) {
    HttpResponse missing = Await(client, GetOf(server.Url("/missing")));
    EXPECT_EQ(missing.status, 404);
    EXPECT_TRUE(missing.error.empty());
    EXPECT_FALSE(missing.Succeeded());

    HttpResponse refused = Await(client, GetOf("http://127.0.0.1:1/nothing"));
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());
}

TEST_F(HttpClientTest, AnErrorStatusCanEndTheTransferBeforeItsBody) {
    HttpRequest read = GetOf(server.Url("/missing-large"));
    read.maxBodyBytes = 2 * kLargeErrorPage;
    const HttpResponse whole = Await(client, read);
    EXPECT_EQ(whole.status, 404);
    EXPECT_EQ(whole.body.size(), kLargeErrorPage) << "by default the error page is read";

    HttpRequest stop = read;
    stop.stopAtErrorStatus = true;
    const HttpResponse stopped = Await(client, stop);
    EXPECT_EQ(stopped.status, 404);
    EXPECT_TRUE(stopped.error.empty()) << stopped.error;
    EXPECT_TRUE(stopped.body.empty());
    EXPECT_FALSE(stopped.Succeeded());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the server gives up writing
    EXPECT_LT(errorPageBytesSent.load(), kLargeErrorPage / 2);

    stop.url = server.Url("/hello");
    EXPECT_EQ(Await(client, stop).body, "hello world") << "a success is read as ever";
}

TEST_F(HttpClientTest, PostsBodyWithContentType) {
    HttpRequest r;
    r.method = "POST";
    r.url = server.Url("/echo");
    r.body = "{\"a\":1}\n";
    r.contentType = "application/x-ndjson";
    HttpResponse response = Await(client, r);
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, "application/x-ndjson|{\"a\":1}\n");
}

TEST_F(HttpClientTest, BodyOverTheLimitFailsWithNothingDelivered) {
    HttpRequest r = GetOf(server.Url("/big"));
    r.maxBodyBytes = 1000;
    HttpResponse response = Await(client, r);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, SlowAnswerTimesOut) {
    HttpRequest r = GetOf(server.Url("/slow"));
    r.timeout = std::chrono::milliseconds(200);
    const auto start = std::chrono::steady_clock::now();
    HttpResponse response = Await(client, r);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(700));
}

TEST_F(HttpClientTest, FollowsRedirectsOnlyToWebSchemes) {
    HttpResponse followed = Await(client, GetOf(server.Url("/redirect-http")));
    EXPECT_TRUE(followed.Succeeded()) << followed.error;
    EXPECT_EQ(followed.body, "hello world");

    HttpResponse toFile = Await(client, GetOf(server.Url("/redirect-file")));
    EXPECT_FALSE(toFile.Succeeded());
    EXPECT_TRUE(toFile.body.empty());
}

TEST_F(HttpClientTest, RefusesOtherSchemesBeforeStarting) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "gopher://x"}) {
        HttpResponse response = Await(client, GetOf(url));
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_FALSE(response.error.empty()) << url;
    }
}

TEST_F(HttpClientTest, DownloadsIntoAFileOrLeavesNone) {
    const auto dir = std::filesystem::temp_directory_path() / ("gobble_http_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    HttpRequest ok = GetOf(server.Url("/hello"));
    ok.outputFile = dir / "hello.txt";
    HttpResponse done = Await(client, ok);
    EXPECT_TRUE(done.Succeeded()) << done.error;
    EXPECT_TRUE(done.body.empty());
    std::ifstream in(ok.outputFile);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "hello world");

    HttpRequest big = GetOf(server.Url("/big"));
    big.outputFile = dir / "big.bin";
    big.maxBodyBytes = 1000;
    EXPECT_FALSE(Await(client, big).Succeeded());
    HttpRequest missing = GetOf(server.Url("/missing"));
    missing.outputFile = dir / "missing.bin";
    EXPECT_FALSE(Await(client, missing).Succeeded());
    std::size_t files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1u);  // only hello.txt: no partial or failed download stays
    std::filesystem::remove_all(dir);
}

TEST_F(HttpClientTest, ManyRequestsAtOnceAllComplete) {
    constexpr int kCount = 20;
    std::vector<std::promise<HttpResponse>> promises(kCount);
    for (int i = 0; i < kCount; ++i)
        client.Get(server.Url("/hello"), [&, i](HttpResponse r) { promises[i].set_value(std::move(r)); });
    for (auto& p : promises) EXPECT_EQ(p.get_future().get().body, "hello world");
}

TEST(HttpClientLifetime, DestroyingWithARequestInFlightDoesNotCallIt) {
    LoopbackServer server;
    AddRoutes(server);
    std::atomic<bool> called{false};
    {
        HttpClient client;
        client.Get(server.Url("/slow"), [&](HttpResponse) { called = true; });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(called.load());
}

}  // namespace
