// The store's in-app review service: ask for a review flow, then launch it
// with the permission the request gave. The built-in back end is
// LocalReviewService; tests install their own with SetCurrent.
#pragma once
#include <memory>

#include "platform/sdk/ReviewInfo.h"
#include "platform/sdk/ReviewOperation.h"

class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;

    static ReviewService& Current();
    // The caller keeps the service alive while it is current; null returns to
    // the built-in back end.
    static void SetCurrent(ReviewService* service);

protected:
    ReviewService() = default;
    ReviewService(const ReviewService&) = default;
    ReviewService& operator=(const ReviewService&) = default;
};
