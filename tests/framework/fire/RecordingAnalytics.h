// An analytics service for tests: what reached it, in order, as
// "name(param=value,...)" lines, and the user properties set.
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "platform/sdk/fire/AnalyticsService.h"
#include "support/InstallBackEnd.h"

class RecordingAnalytics : public platform::AnalyticsService {
public:
    RecordingAnalytics() { InstallBackEnd<platform::AnalyticsService>(&platform::Services::analytics, this); }
    ~RecordingAnalytics() override {
        InstallBackEnd<platform::AnalyticsService>(&platform::Services::analytics, nullptr);
    }

    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name, std::span<const platform::AnalyticsParameter> parameters) override {
        std::string line(name);
        if (!parameters.empty()) {
            line += "(";
            for (std::size_t i = 0; i < parameters.size(); ++i) {
                if (i) line += ",";
                line += parameters[i].name + "=";
                std::visit(
                    [&](const auto& v) {
                        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                            line += v;
                        else
                            line += std::to_string(v);
                    },
                    parameters[i].value);
            }
            line += ")";
        }
        events.push_back(line);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties.push_back(std::string(name) + "=" + std::string(value));
    }

    bool collecting = false;
    std::vector<std::string> events;
    std::vector<std::string> properties;
};
