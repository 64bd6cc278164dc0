#pragma once

#include <string>
#include <string_view>

/// An empty folder that goes, with all in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }

    /// Makes the folders on the way.
    void Write(std::string_view name, std::string_view contents) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;

private:
    std::string path;
};
