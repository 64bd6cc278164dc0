/*
 * Starts a program by fork and exec with its output going to files, and follows it until it has
 * ended. The parent returns as soon as the fork succeeds, so a command that can't be run shows up
 * later, as an exit code. IsRunning collects that code and keeps it, and signalling, waiting and
 * the destructor build on it.
 */
#include "tests/support/desktop/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "tests/support/desktop/eventually.h"

namespace {

constexpr int kCannotRun = 127;
// Added to the signal's number, as shells do: SIGTERM, 15, gives 143.
constexpr int kKilledBySignal = 128;

Process::Words EnvironmentWith(const Process::Words& changes) {
    Process::Words variables;
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    for (const std::string& change : changes) {
        // "NAME=value" and "NAME" both give "NAME=", which removes the old entry. The bare name
        // doesn't start with that, so nothing is put back. The "=" keeps HOME from matching
        // HOMEPAGE.
        const std::string start = change.substr(0, change.find('=')) + "=";
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(start); });
        if (change.starts_with(start)) variables.push_back(change);
    }
    return variables;
}

// The pointers lead into the strings of `words`, which must stay alive and unchanged until exec.
// The null marks the end of the array.
std::vector<char*> Pointers(Process::Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

void Redirect(int stream, const std::string& path) {
    // The opened descriptor closes at exec, but the copy made by dup2 doesn't inherit that flag
    // and stays open as the stream.
    dup2(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), stream);
}

}  // namespace

std::string BuiltFile(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Process::Process(Words command, const Words& environment) {
    // Everything is made ahead: between fork and exec, a process that had threads must not allocate.
    Words variables = EnvironmentWith(environment);
    const std::vector<char*> argv = Pointers(command), envp = Pointers(variables);
    const std::string output = folder / "output", errors = folder / "errors";

    id = fork();
    if (id < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::signal(SIGINT, SIG_DFL);  // A shell's background jobs hand it down ignored.
    Redirect(STDOUT_FILENO, output);
    Redirect(STDERR_FILENO, errors);
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only if exec fails. Unlike exit, it doesn't run the test's own exit handlers or
    // flush its copied buffers in the child.
    _exit(kCannotRun);
}

Process::~Process() {
    Signal(SIGTERM);
    if (Wait()) return;
    Signal(SIGKILL);
    // SIGKILL can't be ignored, so this waits without a limit and leaves no zombie.
    waitpid(id, nullptr, 0);
}

bool Process::IsRunning() {
    // Asked no more once there is a code: after waitpid has collected the child, its id may belong
    // to another process. With WNOHANG the call gives 0 while the child runs.
    if (int status = 0; !exitCode && waitpid(id, &status, WNOHANG) == id) {
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status);
    }
    return !exitCode;
}

void Process::Signal(int signal) {
    if (IsRunning()) kill(id, signal);
}

std::optional<int> Process::Wait(std::chrono::seconds patience) {
    return Eventually([this] { return !IsRunning(); }, patience) ? exitCode : std::nullopt;
}
