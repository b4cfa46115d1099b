/*
 * Keeps the label component, its text and the displayed flag in one run-wide state, which the
 * static methods read and change. OnCreated fills in the component and text, and Start writes a
 * placeholder. Show sets the flag before the pop begins, while Hide normally clears it when the
 * pop ends.
 */
#include "game/ui/UILevelNumberText.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace Velora {

namespace {
struct LevelNumberState {
    Engine::Ref<UILevelNumberText> instance;
    Engine::Ref<Engine::Text> levelNumberText;
    bool isDisplayed = false;
};

LevelNumberState& Numbers() {
    return Engine::RunState<LevelNumberState>();
}

std::string Label(const std::string& number) {
    std::string label = UILevelNumberText::LEVEL_LABEL;
    // The 3 is the length of "{0}", so "X" gives "LEVEL X". LEVEL_LABEL must contain that mark:
    // replace throws when find has no match.
    label.replace(label.find("{0}"), 3, number);
    return label;
}

void SetTextEnabled(bool enabled) {
    if (Engine::Text* text = Numbers().levelNumberText.Get())
        text->SetEnabled(enabled);
}
} // namespace

UILevelNumberText* UILevelNumberText::Instance() {
    return Numbers().instance.Get();
}

Engine::Text* UILevelNumberText::LevelNumberText() {
    return Numbers().levelNumberText.Get();
}

bool UILevelNumberText::IsDisplayed() {
    return Numbers().isDisplayed;
}

void UILevelNumberText::OnCreated() {
    // A label created later takes the place of the earlier one.
    Numbers().instance = Engine::Ref<UILevelNumberText>(*this);
    Numbers().levelNumberText = Engine::Ref<Engine::Text>(GetSceneObject().GetComponent<Engine::Text>());
}

void UILevelNumberText::Start() {
    Engine::Log::Info("[UI Module] Add level initialization here");
    if (Engine::Text* text = Numbers().levelNumberText.Get())
        text->SetText(Label("X"));
}

void UILevelNumberText::OnEnable() {
    Engine::Log::Info("[UI Module] Subscribe to level changed event here");
}

void UILevelNumberText::OnDisable() {
    Engine::Log::Info("[UI Module] Unsubscribe to level changed event here");
}

void UILevelNumberText::Show(bool immediately) {
    LevelNumberState& s = Numbers();
    if (s.isDisplayed)
        return;
    s.isDisplayed = true;
    SetTextEnabled(true);
    if (UILevelNumberText* label = s.instance.Get())
        label->uIScalableObject.Show(1.05f, 0.5f, 0.0f, immediately);
}

void UILevelNumberText::Hide(bool immediately) {
    LevelNumberState& s = Numbers();
    if (!s.isDisplayed)
        return;
    // Cleared ahead of the pop, so IsDisplayed is already false whenever the callback comes.
    if (immediately)
        s.isDisplayed = false;
    // The text is disabled at the end of the pop, since it must stay visible while it shrinks.
    SimpleCallback onCompleted = [] {
        Numbers().isDisplayed = false;
        SetTextEnabled(false);
    };
    // With no label there is no pop to wait for, so the completion runs directly; otherwise the
    // flag would stay set.
    if (UILevelNumberText* label = s.instance.Get())
        label->uIScalableObject.Hide(1.05f, 0.5f, 0.0f, immediately, std::move(onCompleted));
    else
        onCompleted();
}

} // namespace Velora
