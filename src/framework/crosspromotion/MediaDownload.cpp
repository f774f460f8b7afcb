#include "framework/crosspromotion/MediaDownload.h"

#include <cstdint>
#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "framework/crosspromotion/CPModel.h"
#include "framework/crosspromotion/Utils.h"
#include "framework/crosspromotion/WebRequest.h"
#include "platform/media/Bitmap.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Core::CrossPromotion {

namespace {
// Files being downloaded now (main thread only). A game that comes round in
// the rotation again while its file is still on the way, or a window opened
// twice, waits for that download instead of starting a second one.
std::set<std::filesystem::path>& InFlight() {
    static std::set<std::filesystem::path> paths;
    return paths;
}

// Holds a file's place for as long as its download routine lives, however
// that routine ends (finished, failed, or stopped with its owner).
class InFlightMark {
public:
    explicit InFlightMark(std::filesystem::path path) : path_(std::move(path)) {
        taken_ = InFlight().insert(path_).second;
    }
    ~InFlightMark() {
        if (taken_) InFlight().erase(path_);
    }
    InFlightMark(const InFlightMark&) = delete;
    InFlightMark& operator=(const InFlightMark&) = delete;
    bool taken() const { return taken_; }

private:
    std::filesystem::path path_;
    bool taken_ = false;
};
}  // namespace

Routine MediaDownload::Picture(MVC::Element* logger, Ref<CPModel> model, std::string url,
                               std::filesystem::path path, OnWritten onWritten) {
    const InFlightMark mark(path);
    if (!mark.taken()) co_return;
    auto request = WebRequest::Get(url, CPModel::kMaxPictureBytes);
    WaitUntil done{[request] { return request->isDone(); }};
    co_await std::move(done);
    if (request->isNetworkError() || request->isHttpError()) {
        logger->Log("Assets download error: " + request->error());
        co_return;
    }
    try {
        const std::vector<std::uint8_t> bytes(request->body().begin(), request->body().end());
        const auto picture = Bitmap::Decode(bytes);
        if (!picture) throw std::runtime_error("not a picture we can read (or too large): " + url);
        const auto jpeg = picture->EncodeJpeg(kJpegQuality);
        if (jpeg.empty()) throw std::runtime_error("cannot encode " + url);
        Utils::WriteFile(path, std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
        if (model) model->UpdateAssetsCacheData(path);
        onWritten(path);
    } catch (const std::exception& e) {
        logger->Log(e.what());
    }
}

Routine MediaDownload::Video(MVC::Element* logger, Ref<CPModel> model, std::string url,
                             std::filesystem::path path, OnWritten onWritten) {
    const InFlightMark mark(path);
    if (!mark.taken()) co_return;
    auto request = WebRequest::Get(url, CPModel::kMaxVideoBytes);
    WaitUntil done{[request] { return request->isDone(); }};
    co_await std::move(done);
    if (request->isNetworkError() || request->isHttpError()) {
        ::Log::Error("Download error: " + request->error());
        co_return;
    }
    try {
        Utils::WriteFile(path, request->body());
        if (model) model->UpdateAssetsCacheData(path);
        onWritten(path);
    } catch (const std::exception& e) {
        logger->Log(e.what());
    }
}

}  // namespace Halvorn::Core::CrossPromotion
