#pragma once

#include <filesystem>

#include "platform/render/pixels.h"

namespace playhouse {

/// The numbered files of raw pixels that spare undo from redrawing the whole history. They are only a
/// cache, so no failure here is a fault.
class SnapshotFiles {
public:
    explicit SnapshotFiles(const std::filesystem::path& dataFolder) : folder_(dataFolder / "PDV_cashe") {}

    bool Write(int number, const Pixels& pixels) const;

    /// False, with the pixels untouched, when the file is missing or of another size.
    bool Read(int number, Pixels& pixels) const;

    void Delete(int number) const;

    /// Leaves the folder there, and without files.
    void Clear() const;

private:
    std::filesystem::path PathOf(int number) const;

    std::filesystem::path folder_;
};

}  // namespace playhouse
