#pragma once

#include "content/settings/RewardedAdsSource.h"

#include <glm/vec2.hpp>

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

/// The desktop executable's command line.
struct DesktopOptions {
    /// Window size in screen coordinates, and whether to fill the screen instead.
    glm::ivec2 size{540, 960};
    bool fullscreen = false;
    /// Folder for saves and preferences instead of the per-user one (empty: the per-user one).
    std::string dataDir;
    /// Folder the levels are read from instead of the one found (empty: the one found).
    std::string contentDir;
    /// Exit after this many frames (0: run until the window closes).
    int frames = 0;
    /// PNG written from the last frame at exit (empty: none).
    std::string screenshot;
    /// Every frame covers exactly 1/60 s and the clock follows the frames: runs repeat exactly.
    bool fixedDt = false;
    /// Wait for the display between frames.
    bool vsync = true;
    /// Try a desktop GL context before OpenGL ES.
    bool desktopGl = false;
    /// Wait for the GPU to finish every frame, so the reported frame times include all of its work.
    bool finish = false;
    /// A scripted run: the script file, and the folder its screenshots go to (empty: none are written).
    std::string script;
    std::string screenshotDir;
    /// Write every stroke of the session as a stroke file here (apps/desktop/StrokeRecorder); empty: none.
    std::string record;
    /// Behave as a phone would: vibration and phone-only paths apply (the vibrator is a game
    /// controller's rumble).
    bool actAsPhone = false;
    /// Show the developer panel (level jumps) over the game's pages.
    bool dev = false;
    /// Play this level (1 for the first) instead of the saved one (0: the saved one).
    int level = 0;
    /// Who answers rewarded videos: the stand-in ad network, the dummy provider's panel, or nobody.
    Velora::Tidewatch::Content::RewardedAdsSource ads =
        Velora::Tidewatch::Content::RewardedAdsSource::Network;
    /// The stand-in network's share of loads that bring a video (0 to 1), and the seconds its load answers
    /// take; unset: the network's own defaults.
    std::optional<float> adFill;
    std::optional<double> adLatency;
    /// Print the usage or the version and exit.
    bool help = false;
    bool version = false;

    /// Reads the arguments after the program name; false with a message in error when one is unknown,
    /// lacks its value or has a value out of range.
    static bool Parse(std::span<const std::string_view> args, DesktopOptions& out, std::string& error);
    /// Writes the usage text.
    static void PrintUsage(std::ostream& out);
};
