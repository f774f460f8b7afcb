// Why a review request or flow failed. The names are what reaches game code
// (InAppReviewManager hands the name to its caller), so they stay stable.
#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

enum class ReviewErrorCode : std::int32_t {
    NoError = 0,
    StoreNotFound = 1,       // no store app with a review service on this device
    ServiceUnavailable = 2,  // the store is there but cannot answer now
    InvalidRequest = 3,
    InternalError = 4,
};

std::string_view ToString(ReviewErrorCode code);

}  // namespace platform
