// The review service on a desktop: there is no store to review in, so every
// request answers StoreNotFound (at once) and no flow is ever shown. Game code
// sees the same failure path a phone without a store app takes.
#pragma once
#include "platform/sdk/ReviewService.h"

namespace platform {

class LocalReviewService : public ReviewService {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;
};

}  // namespace platform
