#include "platform/sdk/ReviewService.h"

#include "platform/sdk/LocalReviewService.h"

namespace {
ReviewService* current = nullptr;
}

ReviewService& ReviewService::Current() {
    static LocalReviewService builtIn;
    return current ? *current : builtIn;
}

void ReviewService::SetCurrent(ReviewService* service) { current = service; }
