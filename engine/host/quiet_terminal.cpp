/*
 * Points the standard error descriptor at /dev/null and keeps a duplicate of the old one to put
 * back on destruction.
 */
#include "engine/host/quiet_terminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

QuietTerminal::QuietTerminal() : terminal(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietTerminal::~QuietTerminal() {
    dup2(terminal, STDERR_FILENO);
    close(terminal);
}

}  // namespace engine
