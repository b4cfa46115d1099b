#pragma once

#include "game/levels/Level.h"

#include <filesystem>
#include <string>

/// A level the tools were asked for: its file, its place in play order, and its contents.
struct CatalogLevel {
    /// The file name ("level07.json").
    std::string name;
    std::filesystem::path file;
    /// 1-based place in play order, or 0 when the database does not list the file.
    int number = 0;
    Velora::Tidewatch::Level level;
};
