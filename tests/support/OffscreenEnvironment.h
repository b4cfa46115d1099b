#pragma once

namespace TestSupport {

/// Points SDL at its offscreen video driver and dummy audio, Mesa at exactly ES 2.0 without a shader
/// cache, and the per-user data folder at a temporary one, so GL tests run the same on every machine.
void UseOffscreenEnvironment();

} // namespace TestSupport
