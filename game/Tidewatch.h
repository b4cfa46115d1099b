#pragma once

/// The game: gameplay controllers, actors on the water, and the game's own pages.
namespace Velora::Tidewatch {}
