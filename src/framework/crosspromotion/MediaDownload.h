// The download of one media file, shared by the model (widget media) and the
// confirmation window (full-size media): fetch, check, write the file, record
// it in the model's media record, then hand the path to the caller's setter.
// Pictures are decoded and re-encoded as JPEG at quality 75, so only pixels we
// could read ever reach the disk; videos are kept byte for byte.
//
// A failing file is tried again whenever it is asked for, so a failure must be
// cheap: an error status ends the transfer before its body, at most one
// download of a file runs at a time (a second ask while it runs does nothing),
// and nothing is recorded for a file that was not written.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Halvorn::Core::MVC {
class Element;
}

namespace Halvorn::Core::CrossPromotion {

class CPModel;

class MediaDownload {
public:
    static constexpr int kJpegQuality = 75;
    using OnWritten = std::function<void(const std::filesystem::path&)>;

    // Failures are logged through the element: "Assets download error: ..." for
    // pictures; "Download error: ..." in the diagnostic log for videos.
    static platform::Routine Picture(MVC::Element* logger, platform::Ref<CPModel> model, std::string url,
                                     std::filesystem::path path, OnWritten onWritten);
    static platform::Routine Video(MVC::Element* logger, platform::Ref<CPModel> model, std::string url,
                                   std::filesystem::path path, OnWritten onWritten);
};

}  // namespace Halvorn::Core::CrossPromotion
