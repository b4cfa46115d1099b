#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

constexpr int RATE = 48000;

/// A clip of the same sample throughout.
inline std::shared_ptr<const Engine::AudioClip> Constant(float value, double seconds, int rate = RATE) {
    const auto frames = static_cast<size_t>(seconds * rate);
    return std::make_shared<Engine::AudioClip>("constant", std::vector<float>(frames, value), 1, rate);
}

/// A mono clip of the given samples.
inline std::shared_ptr<const Engine::AudioClip> Samples(std::vector<float> samples, int rate = RATE) {
    return std::make_shared<Engine::AudioClip>("samples", std::move(samples), 1, rate);
}

/// A headless runtime with one open scene and a listener, ticked at 60 frames a second.
class AudioFixture : public ::testing::Test, protected TestSupport::HeadlessWorld {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    AudioFixture() { Scene().CreateObject("Listener").AddComponent<Engine::AudioListener>(); }

    Engine::Scene& Scene() { return runtime.Scenes().ActiveScene(); }
    /// A source on a new object, not playing on awake.
    Engine::AudioSource& Source(std::shared_ptr<const Engine::AudioClip> clip, float volume = 1.0f,
                                float pitch = 1.0f) {
        auto& source = Scene().CreateObject("Source").AddComponent<Engine::AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(std::move(clip));
        source.SetVolume(volume);
        source.SetPitch(pitch);
        return source;
    }
    void Tick(int frames = 1) { runtime.Run(frames, FRAME); }
    /// Mixes frames of interleaved audio.
    std::vector<float> Mix(int frames, int channels = 2, int rate = RATE) {
        std::vector<float> out(static_cast<size_t>(frames * channels), -9.0f);
        Engine::Mixer::Get().Mix(out.data(), frames, channels, rate);
        return out;
    }
};

} // namespace TestSupport
