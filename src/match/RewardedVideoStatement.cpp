#include "match/RewardedVideoStatement.h"

#include "platform/engine/GameObject.h"

using namespace platform;

void RewardedVideoStatement::Inititialize() {
    if (!instance) instance = this;
}

void RewardedVideoStatement::EnableRewardedStatement(RewardStatement kind) {
    if (kind != RewardStatement::Successed && kind != RewardStatement::Failed) {
        gameObject()->SetActive(false);
        return;
    }
    const bool success = kind == RewardStatement::Successed;
    gameObject()->SetActive(true);
    if (GameObject* s = succesedStatement.get()) s->SetActive(success);
    if (GameObject* f = failedStatement.get()) f->SetActive(!success);
}

void RewardedVideoStatement::DisableRewardedStatement() {
    if (GameObject* s = succesedStatement.get()) s->SetActive(false);
    if (GameObject* f = failedStatement.get()) f->SetActive(false);
    gameObject()->SetActive(false);
}
