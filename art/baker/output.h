#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace art {

/// The folder that one family of recipes bakes into.
class Output {
public:
    explicit Output(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The name by which the game loads something baked here: "bowl" of the kitchen is "kitchen/bowl".
    std::string ResourceName(std::string_view name) const;

    /// Writes one file, whose name may have folders in it. Throws when it cannot.
    void Write(std::string_view fileName, std::span<const std::uint8_t> bytes) const;
    void Write(std::string_view fileName, std::string_view text) const;

private:
    std::filesystem::path folder;
};

}  // namespace art
