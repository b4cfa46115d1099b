#pragma once

#include "engine/scene/Template.h"
#include "velora/init/ProjectInitSettings.h"

#include <memory>

namespace StartUpTesting {

/// The loading screen: a root canvas with a scaler, a background stretched over the screen, a message
/// text and a camera, wired into a LoadingGraphics on the root.
Engine::Template LoadingScreenTemplate();

/// The message window's canvas: a window (rectangle and fade group, hidden at first) holding a panel image
/// and a text, wired into a FloatingMessage on the root.
Engine::Template MessageWindowTemplate();

/// The project's start-up settings as the game lists them: the tween engine, the preferences, the audio
/// controller and, when given, the ads module as core modules; the message window and the loading screen
/// as the others.
std::shared_ptr<Velora::ProjectInitSettings>
DefaultInitSettings(std::shared_ptr<Velora::InitModule> adsModule = nullptr);

} // namespace StartUpTesting
