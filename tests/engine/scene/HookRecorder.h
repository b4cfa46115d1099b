/*
 * Provides a component that logs its lifecycle hooks in a journal owned by the test, so that the
 * order of hooks across several objects can be compared as one list.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace TestSupport {

/// Writes "Hook:ObjectName" into a shared journal for every lifecycle hook it receives.
class HookRecorder : public Engine::Component {
public:
    // The journal must outlive the component, whose OnDestroy still writes to it.
    explicit HookRecorder(std::vector<std::string>& journal) : journal(&journal) {}

protected:
    void OnCreated() override { Note("OnCreated"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordFrames)
            Note("Update");
    }
    void FixedUpdate() override {
        if (recordFrames)
            Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

public:
    // Off by default, so tests about creation and destruction can run frames without Update and
    // FixedUpdate entries between the others.
    bool recordFrames = false;

private:
    void Note(const char* hook) { journal->push_back(std::string(hook) + ":" + GetSceneObject().Name()); }
    std::vector<std::string>* journal;
};

} // namespace TestSupport
