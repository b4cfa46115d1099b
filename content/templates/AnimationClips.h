#pragma once

#include "engine/math/MathUtils.h"
#include "engine/render/AnimationClip.h"

#include <memory>
#include <string>

namespace Velora::Tidewatch::Content {

/// Procedural animations of the game's actors. Each poses its animator's object, or the named child of
/// it when a child name is given (animators that sit on an actor's root must leave the root's placement
/// alone).
namespace AnimationClips {
/// Looping: bobs up and down around a height, slowly rocking, at full size.
std::shared_ptr<const Engine::AnimationClip> Bobbing(std::string name, float height, float amplitude,
                                                     float seconds, std::string child = {});
/// Looping: spins about the vertical axis while bobbing, at full size.
std::shared_ptr<const Engine::AnimationClip> Spinning(std::string name, float height, float seconds,
                                                      std::string child = {});
/// Looping: the scale swells and shrinks around a size while the posed object's mesh takes a colour
/// (how a marker lights up, and goes back to rest).
std::shared_ptr<const Engine::AnimationClip> PulsingIn(std::string name, Engine::Color colour, float size,
                                                       float amplitude, float seconds,
                                                       std::string child = {});
/// Once: sinks from a height to a depth, tilting and shrinking.
std::shared_ptr<const Engine::AnimationClip> Sinking(std::string name, float height, float depth,
                                                     float seconds, std::string child = {});
/// Once: knocked up and rolled by a blow, then going down bow up, slowly at first and faster to a depth,
/// at full size (how a wrecked boat sinks).
std::shared_ptr<const Engine::AnimationClip> Foundering(std::string name, float depth, float seconds,
                                                        std::string child = {});
/// Once: rises by a height while shrinking to nothing.
std::shared_ptr<const Engine::AnimationClip> RisingAway(std::string name, float height, float rise,
                                                        float seconds, std::string child = {});
/// Once: swells from one size to another while the posed object's mesh fades out of a colour; hidden
/// (scale 0) at the end (a marker's nudge).
std::shared_ptr<const Engine::AnimationClip> SwellingOut(std::string name, Engine::Color colour, float from,
                                                         float to, float seconds, std::string child = {});
/// Looping: hidden at scale 0 (where a once-off swell rests).
std::shared_ptr<const Engine::AnimationClip> Hidden(std::string name, std::string child = {});
} // namespace AnimationClips

} // namespace Velora::Tidewatch::Content
