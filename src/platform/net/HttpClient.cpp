#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer in flight: the easy handle and everything it writes into.
struct Transfer {
    HttpRequest request;
    HttpClient::Completion done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::FILE* file = nullptr;
    std::filesystem::path partFile;
    std::size_t received = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
        if (file) std::fclose(file);
        if (!partFile.empty()) {
            std::error_code ec;
            std::filesystem::remove(partFile, ec);
        }
    }
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t.received + n > t.request.maxBodyBytes) {
        t.tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t.received += n;
    if (t.file) return std::fwrite(data, 1, n, t.file) == n ? n : 0;
    t.body.append(data, n);
    return n;
}

}  // namespace

struct HttpClient::Worker {
    std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> incoming;  // guarded by mutex
    bool stopping = false;                           // guarded by mutex
    CURLM* multi = nullptr;
    std::thread thread;

    Worker() {
        GlobalInitOnce();
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void Add(std::unique_ptr<Transfer> t) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(t));
        }
        curl_multi_wakeup(multi);
    }

    void Run() {
        std::vector<std::unique_ptr<Transfer>> running;
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                fresh.swap(incoming);
            }
            for (auto& t : fresh) {
                if (Start(*t)) {
                    running.push_back(std::move(t));
                } else {
                    Finish(*t, CURLE_FAILED_INIT);
                }
            }
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                for (auto it = running.begin(); it != running.end(); ++it) {
                    if ((*it)->easy != msg->easy_handle) continue;
                    std::unique_ptr<Transfer> t = std::move(*it);
                    running.erase(it);
                    const CURLcode code = msg->data.result;
                    curl_multi_remove_handle(multi, t->easy);
                    Finish(*t, code);
                    break;
                }
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& t : running) curl_multi_remove_handle(multi, t->easy);
    }

    bool Start(Transfer& t) {
        const HttpRequest& r = t.request;
        t.easy = curl_easy_init();
        if (!t.easy) return false;
        if (!r.outputFile.empty()) {
            t.partFile = r.outputFile;
            t.partFile += ".part";
            t.file = std::fopen(t.partFile.c_str(), "wb");
            if (!t.file) {
                t.partFile.clear();
                std::snprintf(t.errorText, sizeof t.errorText, "cannot write %s", r.outputFile.c_str());
                return false;
            }
        }
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(r.maxRedirects));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout.count()));
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
        if (r.stopAtErrorStatus) curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "GobbleArena/1.0");
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        if (r.method == "POST") {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            const std::string type =
                "Content-Type: " + (r.contentType.empty() ? "application/octet-stream" : r.contentType);
            t.headers = curl_slist_append(t.headers, type.c_str());
            t.headers = curl_slist_append(t.headers, "Expect:");
        }
        // curl keeps it from the hosts a redirect leads to.
        if (!r.bearerToken.empty())
            t.headers = curl_slist_append(t.headers, ("Authorization: Bearer " + r.bearerToken).c_str());
        if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    static void Finish(Transfer& t, CURLcode code) {
        HttpResponse response;
        // An error status that ended the transfer early is an answer, not a failed transfer.
        const bool stoppedAtStatus = code == CURLE_HTTP_RETURNED_ERROR;
        if (stoppedAtStatus) t.errorText[0] = '\0';
        if (t.easy && (code == CURLE_OK || stoppedAtStatus))
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = "response body over the size limit";
        } else if (!stoppedAtStatus && (code != CURLE_OK || t.errorText[0] != '\0' || !t.easy)) {
            response.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        }
        if (t.file) {
            const bool written = std::fclose(t.file) == 0;
            t.file = nullptr;
            if (!written && response.error.empty()) response.error = "cannot write the downloaded file";
            if (response.Succeeded()) {
                std::error_code ec;
                std::filesystem::rename(t.partFile, t.request.outputFile, ec);
                if (ec)
                    response.error = "cannot move the downloaded file: " + ec.message();
                else
                    t.partFile.clear();
            }
            // Gone before the caller hears of the failure, not after.
            if (!t.partFile.empty()) {
                std::error_code ec;
                std::filesystem::remove(t.partFile, ec);
                t.partFile.clear();
            }
        } else {
            response.body = std::move(t.body);
        }
        if (!response.error.empty()) response.body.clear();
        if (t.done) t.done(std::move(response));
    }
};

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Completion done) {
    if (const std::string refusal = RefusalOf(request); !refusal.empty()) {
        if (done) done(HttpResponse{0, {}, refusal});
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->done = std::move(done);
    worker_->Add(std::move(t));
}

}  // namespace platform
