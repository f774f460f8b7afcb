// The store's in-app review service: ask for a review flow, then launch it
// with the permission the request gave. The back end of a run is
// CurrentServices().review (platform/sdk/Services.h).
#pragma once
#include <memory>

#include "platform/sdk/ReviewInfo.h"
#include "platform/sdk/ReviewOperation.h"

namespace platform {

class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;

protected:
    ReviewService() = default;
    ReviewService(const ReviewService&) = default;
    ReviewService& operator=(const ReviewService&) = default;
};

}  // namespace platform
