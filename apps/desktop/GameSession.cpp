#include "apps/desktop/GameSession.h"

#include "apps/desktop/SampleScene.h"
#include "engine/runtime/Runtime.h"

void GameSession::Start(Engine::Runtime& runtime, int /*level*/) {
    runtime.Scenes().AddToBuild(SampleScene::Definition());
    runtime.Scenes().OpenFirstScene();
}

LevelOutcome GameSession::Outcome() const {
    return {};
}

void GameSession::Retry() {
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        runtime->Scenes().LoadScene(0);
}

void GameSession::NextLevel() {
    Retry();
}
