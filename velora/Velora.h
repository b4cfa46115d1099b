#pragma once

/// The core framework the game stands on: pools, tweens, saves, pages, audio, ads, skins.
namespace Velora {}
