#pragma once

namespace Velora {

/// How strongly a vibration is felt.
enum class VibrationIntensity { Light = 0, Medium = 1, Hard = 2 };

} // namespace Velora
