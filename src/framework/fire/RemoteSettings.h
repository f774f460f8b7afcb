// The common part of every settings class: its static `instance` and the
// Init/Setup pair that sets it. Derive as
//     class GameSettings : public RemoteSettings<GameSettings> { ... };
// so that GameSettings::instance is a GameSettings*.
#pragma once
#include "framework/fire/RemoteSettingsBase.h"

namespace Halvorn::Fire {

template <typename Self>
class RemoteSettings : public RemoteSettingsBase {
public:
    // The asset the game reads; null until the asset is loaded and Init() ran.
    static inline Self* instance = nullptr;

    void Init() override { Publish(); }
    void Setup() override {
        RemoteSettingsBase::Setup();
        Publish();
    }

protected:
    RemoteSettings() = default;
    // An asset lives for the run, but one that goes earlier (a test's, a
    // reload's) must not leave its readers a dangling instance. Compared as
    // the base: the Self part is already gone here.
    ~RemoteSettings() override {
        if (published == this) {
            instance = nullptr;
            published = nullptr;
        }
    }

private:
    static inline const RemoteSettingsBase* published = nullptr;

    void Publish() {
        instance = static_cast<Self*>(this);
        published = this;
    }
};

}  // namespace Halvorn::Fire
