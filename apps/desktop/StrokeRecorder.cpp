/*
 * Saves each stroke that LevelController announces, for as long as the recorder exists: the
 * constructor subscribes Write to the event and the destructor unsubscribes it.
 */
#include "apps/desktop/StrokeRecorder.h"

#include "engine/runtime/Log.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/levels/LevelStrokeFile.h"

#include <utility>

using Velora::Tidewatch::LevelController;

StrokeRecorder::StrokeRecorder(std::filesystem::path file) : file(std::move(file)) {
    handler =
        LevelController::OnStrokeSailed.Add([this](const std::vector<glm::vec3>& points) { Write(points); });
}

// The handler captures this, so it must not outlive the recorder.
StrokeRecorder::~StrokeRecorder() {
    LevelController::OnStrokeSailed.Remove(handler);
}

// The += operator adds to the path's text without a separator, so "run.txt" and 2 give
// "run.txt-2".
std::filesystem::path StrokeRecorder::NumberedPath(const std::filesystem::path& file, int n) {
    std::filesystem::path numbered = file;
    numbered += "-" + std::to_string(n);
    return numbered;
}

void StrokeRecorder::Write(const std::vector<glm::vec3>& points) {
    // Counted before writing, so numbering starts at 1 and a failed write still uses up its
    // number.
    strokes++;
    Velora::Tidewatch::LevelStroke stroke;
    // The level as `tidewatch-cli play` takes it: its number in play order.
    stroke.level = std::to_string(Velora::Tidewatch::GameController::CurrentLevelNumber());
    stroke.points = points;
    // A failure on one path does not keep the other from being tried.
    for (const std::filesystem::path& path : {NumberedPath(file, strokes), file}) {
        const Engine::Result<void> written = Velora::Tidewatch::LevelStrokeFile::Write(stroke, path);
        if (!written.Ok())
            Engine::Log::Error("[Desktop]: the stroke was not recorded: " + written.Error());
    }
    Engine::Log::Info("[Desktop]: stroke " + std::to_string(strokes) + " recorded to " + file.string());
}
