#pragma once

/// A test seam in the file layer: it makes writes fail at one of their steps, as a failing disk would, so that tests
/// can show that every such failure leaves the old file or the new one. The game itself never arms it.
namespace engine::files {

/// The steps of `Write`, in their order.
enum class WriteStep {
    Create,      ///< Opening the new file beside the old one.
    Fill,        ///< Writing its bytes.
    Sync,        ///< Flushing it to the disk.
    KeepOld,     ///< Renaming the old file to the previous name.
    Replace,     ///< Renaming the new file over the old name.
    SyncFolder,  ///< Flushing the folder, which makes the renames last.
};

/// While it lives, every write fails at `step` with `error` (an errno value, such as ENOSPC for a full disk).
class WriteFault {
public:
    WriteFault(WriteStep step, int error);
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
    ~WriteFault();
};

}  // namespace engine::files
