// The browser's HttpClient: requests go out through fetch (Emscripten's
// fetch API), one at a time on the client's own worker thread, which waits
// for each answer. The game's loop runs on a thread that never returns to the
// browser, so an answer delivered as an event there would never arrive.
//
// The browser follows redirects itself (its own limit; the scheme rule still
// holds for the first URL) and checks TLS itself; size and time limits are
// ours, as natively.
#include "platform/net/HttpClient.h"

#include <emscripten/fetch.h>

#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

namespace platform {

namespace {

struct Job {
    HttpRequest request;
    HttpClient::Completion done;
};

// A body within the limit lands in the request's file through "<file>.part"
// and a rename, as natively: the file is complete or absent.
std::string WriteDownload(const std::filesystem::path& file, const char* data, std::size_t n) {
    std::filesystem::path part = file;
    part += ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return "cannot write " + file.string();
    const bool written = std::fwrite(data, 1, n, f) == n;
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(part, ec);
        return "cannot write the downloaded file";
    }
    std::filesystem::rename(part, file, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return "cannot move the downloaded file: " + ec.message();
    }
    return {};
}

HttpResponse Perform(const HttpRequest& r) {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, r.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
    attr.timeoutMSecs = static_cast<unsigned long>(r.timeout.count());
    const std::string type = r.contentType.empty() ? "application/octet-stream" : r.contentType;
    const char* headers[] = {"Content-Type", type.c_str(), nullptr};
    if (r.method == "POST") {
        attr.requestData = r.body.data();
        attr.requestDataSize = r.body.size();
        attr.requestHeaders = headers;
    }
    HttpResponse response;
    emscripten_fetch_t* f = emscripten_fetch(&attr, r.url.c_str());
    if (!f) {
        response.error = "the browser refused the request";
        return response;
    }
    response.status = f->status;
    const std::size_t size = static_cast<std::size_t>(f->numBytes);
    if (f->status == 0) {
        response.error = "no answer from " + r.url;
    } else if (size > r.maxBodyBytes) {
        response.error = "response body over the size limit";
    } else if (r.stopAtErrorStatus && f->status >= 400) {
        // An error status is an answer: the status, no body.
    } else if (!r.outputFile.empty()) {
        if (response.Succeeded()) response.error = WriteDownload(r.outputFile, f->data, size);
    } else {
        response.body.assign(f->data, size);
    }
    emscripten_fetch_close(f);
    if (!response.error.empty()) response.body.clear();
    return response;
}

}  // namespace

struct HttpClient::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> incoming;  // guarded by mutex
    bool stopping = false;     // guarded by mutex
    std::thread thread;

    Worker() : thread([this] { Run(); }) {}

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    void Add(Job job) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(job));
        }
        wake.notify_all();
    }

    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !incoming.empty(); });
                if (stopping) return;  // what is still queued is abandoned, as natively
                job = std::move(incoming.front());
                incoming.pop_front();
            }
            HttpResponse response = Perform(job.request);
            if (job.done) job.done(std::move(response));
        }
    }
};

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {}
// The worker is never stopped: the page's exit runs static destructors on the
// browser's own thread, where joining the worker would wait for a thread that
// may be waiting for that very thread (every file call is carried out there).
HttpClient::~HttpClient() { (void)worker_.release(); }

void HttpClient::Send(HttpRequest request, Completion done) {
    if (const std::string refusal = RefusalOf(request); !refusal.empty()) {
        if (done) done(HttpResponse{0, {}, refusal});
        return;
    }
    worker_->Add(Job{std::move(request), std::move(done)});
}

}  // namespace platform
