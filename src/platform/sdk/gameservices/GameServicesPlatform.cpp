#include "platform/sdk/gameservices/GameServicesPlatform.h"

#include "platform/sdk/gameservices/LocalGameServices.h"

void GameServicesPlatform::Install(std::unique_ptr<GameServicesPlatform> backEnd) {
    active_ = nullptr;
    instance_ = std::move(backEnd);
}

GameServicesPlatform* GameServicesPlatform::Instance() { return instance_.get(); }

void GameServicesPlatform::InitializeInstance(const ClientConfiguration& config) {
    if (!instance_) instance_ = LocalGameServices::ForDataFolder({}, false, false);
    instance_->Initialize(config);
}

void GameServicesPlatform::Activate() { active_ = instance_.get(); }

GameServicesPlatform* GameServicesPlatform::Active() { return active_; }

void GameServicesPlatform::Shutdown() { Install(nullptr); }
