/*
 * Hands out review operations that are already completed with StoreNotFound, so the caller holds
 * its answer as soon as either call returns.
 */
#include "platform/sdk/local/LocalReviewService.h"

namespace platform {

std::shared_ptr<ReviewOperation> LocalReviewService::RequestReviewFlow() {
    auto op = std::make_shared<ReviewOperation>();
    op->Complete(ReviewErrorCode::StoreNotFound);
    return op;
}

std::shared_ptr<ReviewOperation> LocalReviewService::LaunchReviewFlow(const ReviewInfo&) {
    auto op = std::make_shared<ReviewOperation>();
    op->Complete(ReviewErrorCode::StoreNotFound);
    return op;
}

}  // namespace platform
