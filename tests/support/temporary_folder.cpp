/*
 * Makes a uniquely named folder under the system's temporary one, reads and writes files in it by
 * relative name, and removes it at the end.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "glow-test-XXXXXX") {
    // mkdtemp replaces the six X in place, so path holds the real name from here on.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failure there and does not throw out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view contents) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

std::string TemporaryFolder::Read(std::string_view name) const {
    std::ostringstream contents;
    // A file that cannot be opened adds nothing to the stream, which leaves the result empty.
    contents << std::ifstream(*this / name, std::ios::binary).rdbuf();
    return std::move(contents).str();
}
