/*
 * Passes each line to whichever of three outputs are set: a rotating file, the terminal and a
 * listener. They share one process-wide state, and each can be set without the others.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>

namespace engine::log {
namespace {

// 1 MiB; with one older file kept, the log takes about 2 MiB.
constexpr std::size_t kFileBytes = 1 << 20;
constexpr std::size_t kOlderFiles = 1;

struct Outputs {
    std::unique_ptr<spdlog::logger> file;
    std::function<void(Level, std::string_view)> listener;
    bool verbose = false;
};

Outputs& TheOutputs() {
    // Built on first use, so even a line written during static initialization finds it ready.
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum FileLevel(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

bool OpenFile(const std::string& path) {
    try {
        // The _st sink takes no lock, so lines must not be written from several threads at once.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kFileBytes, kOlderFiles);
        auto file = std::make_unique<spdlog::logger>("", std::move(sink));
        file->set_pattern("%Y-%m-%d %T.%e %L %v");
        file->flush_on(spdlog::level::warn);
        file->set_error_handler([](const std::string&) {});  // A full disk loses lines, nothing more.
        // Replaced only after the new file has opened; a failure leaves the previous one in use.
        TheOutputs().file = std::move(file);
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void SetVerbose(bool verbose) {
    TheOutputs().verbose = verbose;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    TheOutputs().listener = std::move(listener);
}

void Write(Level level, std::string_view line) {
    const Outputs& outputs = TheOutputs();
    if (outputs.file) outputs.file->log(FileLevel(level), line);
    // A string_view need not end in a null, so its length is passed as the precision.
    if (outputs.verbose) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (outputs.listener) outputs.listener(level, line);
}

}  // namespace engine::log
