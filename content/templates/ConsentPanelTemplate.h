#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// The consent panel: a rounded panel with a short text, links to the terms of use and the privacy policy,
/// and an accept button; a GDPRPanel on its root.
Engine::Template ConsentPanelTemplate();

} // namespace Velora::Tidewatch::Content
