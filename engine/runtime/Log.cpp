/*
 * Sends each line, under one lock, to the innermost live capture and, when echo is on, to stderr.
 * Captures form a chain: a new one saves the capture and echo setting it replaces and puts them
 * back when destroyed, so nested captures must end in reverse order of creation.
 */
#include "engine/runtime/Log.h"

#include <atomic>
#include <cstdio>

namespace Engine {

namespace {
std::mutex logMutex;
LogCapture* activeCapture = nullptr;
std::atomic<bool> echoEnabled{true};

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}
} // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Plain, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(logMutex);
    // Add takes the capture's own mutex while logMutex is held. Keep that order, and let nothing
    // called from here log, since a std::mutex cannot be locked twice by one thread.
    if (activeCapture != nullptr)
        activeCapture->Add(level, text);
    if (echoEnabled.load())
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEcho(bool echo) {
    echoEnabled.store(echo);
}
bool Log::Echo() {
    return echoEnabled.load();
}

LogCapture::LogCapture(bool echo) {
    std::lock_guard lock(logMutex);
    previous = activeCapture;
    previousEcho = echoEnabled.load();
    echoEnabled.store(echo);
    activeCapture = this;
}

LogCapture::~LogCapture() {
    // Waits for a Write in progress, so no line reaches this capture once it is unlinked.
    std::lock_guard lock(logMutex);
    activeCapture = previous;
    echoEnabled.store(previousEcho);
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    entries.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex);
    return entries;
}

size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex);
    size_t n = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one.
    for (const auto& e : entries)
        n += e.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

size_t LogCapture::Count(std::string_view text, LogLevel level) const {
    std::lock_guard lock(mutex);
    size_t n = 0;
    for (const auto& e : entries)
        n += (e.level == level && e.text.find(text) != std::string::npos) ? 1 : 0;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
}

} // namespace Engine
