#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/desktop/eventually.h"
#include "tests/support/temporary_folder.h"

/// The path of something in the build folder, beside the tests.
std::string BuiltFile(std::string_view name);

/// Another program, which ends with this object at the latest, and with the test even if that crashes.
class Process {
public:
    using Words = std::vector<std::string>;

    /// `environment` changes the test's own: "NAME=value" sets a variable and "NAME" removes it. The last one wins.
    explicit Process(Words command, const Words& environment = {});
    ~Process();

    // What it has printed so far.
    std::string Output() const { return folder.Read("output"); }
    std::string Errors() const { return folder.Read("errors"); }

    bool IsRunning();
    void Signal(int signal);
    /// Its exit code, or 128 plus the signal that killed it; nothing if it will not end.
    std::optional<int> Wait(std::chrono::seconds patience = kPatience);

private:
    TemporaryFolder folder;
    pid_t id = 0;
    std::optional<int> exitCode;
};
