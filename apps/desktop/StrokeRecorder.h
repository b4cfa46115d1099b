#pragma once

#include "engine/runtime/Event.h"

#include <filesystem>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

/// `--record FILE`: writes every stroke the boat sets off on as a stroke file (game/levels/LevelStroke)
/// that `tidewatch-cli play` plays. The Nth stroke of the session (from 1) goes to FILE-N, and FILE is
/// always the last one. A file that cannot be written is logged and the game plays on.
class StrokeRecorder {
public:
    explicit StrokeRecorder(std::filesystem::path file);
    ~StrokeRecorder();
    StrokeRecorder(const StrokeRecorder&) = delete;
    StrokeRecorder& operator=(const StrokeRecorder&) = delete;

    /// Where the Nth stroke (from 1) goes.
    static std::filesystem::path NumberedPath(const std::filesystem::path& file, int n);

private:
    void Write(const std::vector<glm::vec3>& points);

    std::filesystem::path file;
    int strokes = 0;
    Engine::HandlerId handler = 0;
};
