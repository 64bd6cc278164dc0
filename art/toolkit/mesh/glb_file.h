#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

namespace art {

/// A binary glTF file in the making: its JSON, and the one buffer that its accessors read.
class GlbFile {
public:
    enum class Storage { Float, Fraction16, Whole8, Whole16, Whole32 };
    enum class Use { Other = 0, Vertices = 34962, Indices = 34963 };

    /// Stores `values`, `width` to an element, and returns the accessor's index.
    int AddAccessor(std::span<const float> values, int width, Storage storage, Use use = Use::Vertices);
    /// Notes an accessor's least and greatest values, which positions must have.
    void AddRange(int accessor, std::span<const float> values, int width);
    /// Appends to one of the file's lists, and returns the place there.
    int Append(const char* list, nlohmann::json entry);

    std::vector<std::uint8_t> Bytes() const;

    nlohmann::json json{{"asset", {{"version", "2.0"}, {"generator", "Glow Kitchen baker"}}}};

private:
    std::vector<std::uint8_t> buffer;
};

}  // namespace art
