#include "framework/crosspromotion/MediaDownload.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "framework/crosspromotion/CPModel.h"
#include "framework/crosspromotion/Utils.h"
#include "framework/crosspromotion/WebRequest.h"
#include "platform/media/Bitmap.h"
#include "platform/system/Log.h"

namespace Halvorn::Core::CrossPromotion {

Routine MediaDownload::Picture(MVC::Element* logger, Ref<CPModel> model, std::string url,
                               std::filesystem::path path, OnWritten onWritten) {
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
