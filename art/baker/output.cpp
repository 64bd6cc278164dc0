/*
 * Names and writes baked files under one folder, whose last part serves as the family's name; the
 * byte version of Write hands its data to the text one.
 */
#include "art/baker/output.h"

#include <fstream>
#include <stdexcept>

namespace art {

std::string Output::ResourceName(std::string_view name) const {
    return (folder.filename() / name).string();
}

void Output::Write(std::string_view fileName, std::span<const std::uint8_t> bytes) const {
    Write(fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Output::Write(std::string_view fileName, std::string_view text) const {
    const std::filesystem::path path = folder / fileName;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing before the check brings out errors that would otherwise pass unseen when the file
    // closes.
    if (!(file << text).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace art
