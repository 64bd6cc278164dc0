#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"

/// The folder where the game keeps what it saves. Names are relative to it, as "Avatar/avatarIcon.PNG".
namespace engine::files {

/// For the host, before anything is read. Without a folder nothing is kept beyond the run.
void SetDataFolder(std::string path);
const std::string& DataFolder();
/// Holds the folder for the life of the world. False when another process holds it.
[[nodiscard]] bool LockDataFolder();

bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);

/// Makes the folders it needs. All or nothing, even if the power fails: on false the old file is as it was.
/// With `previousName`, the file that it replaces is kept under that name.
bool Write(std::string_view name, std::string_view bytes, std::string_view previousName = {});
bool Rename(std::string_view name, std::string_view newName);

/// Raised with the reason when a write fails for the first time, so that the host can tell the player once.
Event<const std::string&>& OnFirstWriteFailure();

}  // namespace engine::files
