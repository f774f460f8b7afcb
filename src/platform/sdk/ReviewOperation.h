// An asynchronous answer of the review service. The service may complete it on
// any thread; the game polls IsDone() once a frame (a timed sequence waiting
// on it) and reads the result after that.
#pragma once
#include <atomic>
#include <optional>
#include <utility>

#include "platform/sdk/ReviewErrorCode.h"
#include "platform/sdk/ReviewInfo.h"

namespace platform {

class ReviewOperation {
public:
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // Valid once IsDone().
    ReviewErrorCode Error() const { return error_; }
    const std::optional<ReviewInfo>& Result() const { return result_; }

    // Called once by the service.
    void Complete(ReviewErrorCode error, std::optional<ReviewInfo> result = std::nullopt) {
        error_ = error;
        result_ = std::move(result);
        done_.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> done_{false};
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> result_;
};

}  // namespace platform
