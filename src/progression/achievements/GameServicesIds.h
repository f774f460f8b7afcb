// The ids that name one achievement on the stores' game services.
#pragma once
#include <string>

struct GameServicesIds {
    std::string googleID;
    std::string iosID;

    // The id on the platform the game runs on; this build speaks to the
    // Android-style service.
    const std::string& storeID() const { return googleID; }
};
