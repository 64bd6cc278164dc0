#pragma once

#include <memory>
#include <string>

namespace engine {

template <class T>
class Schema;

/// Something loaded by name and shared through std::shared_ptr. A derived class says how it is loaded in one of
/// three ways: `static void Describe(Schema<T>&)` or `void Read(const Data&)` for a JSON file, or
/// `static std::shared_ptr<T> Import(const std::string& name)`, null when absent, for a file of another format.
class Asset {
public:
    virtual ~Asset() = default;

    /// The last piece of its resource name: "bowl" of "kitchen/bowl".
    const std::string& Name() const { return name; }
    void SetName(std::string name) { this->name = std::move(name); }

private:
    std::string name;
};

}  // namespace engine
