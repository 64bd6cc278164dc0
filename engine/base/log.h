#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The log of the whole process. Lines at error level are traces too; what must not happen is a fault (faults.h).
namespace engine::log {

enum class Level { Info, Warning, Error };

/// From now on lines also go to this size-bounded file. False when it cannot be opened.
bool OpenFile(const std::string& path);
/// Whether lines also go to the terminal.
void SetVerbose(bool verbose);
/// Hands every line to `listener`, in place of the previous one.
void SetListener(std::function<void(Level, std::string_view)> listener);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
