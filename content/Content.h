#pragma once

/// The authored content: levels, templates, scenes, settings, procedural art and sound.
namespace Velora::Tidewatch::Content {}
