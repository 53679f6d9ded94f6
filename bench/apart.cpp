/*
 * Runs a measurement in a forked child and passes its doubles back to the parent as raw bytes in a
 * scratch file.
 */
#include "bench/apart.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/store/files.h"

namespace playhouse {

std::vector<double> MeasureApart(const std::function<std::vector<double>()>& measure) {
    const ScratchFolder folder;
    const auto file = folder.path() / "figures";
    if (fork() == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const std::vector<double> figures = measure();
        WriteFileWhole(
            file, {reinterpret_cast<const std::uint8_t*>(figures.data()), std::span(figures).size_bytes()});
        // Ends the child without unwinding the stack, so its copy of `folder` is not destroyed
        // while the parent still has to read the file.
        std::_Exit(EXIT_SUCCESS);
    }
    wait(nullptr);

    const auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("The measuring process failed");
    std::vector<double> figures(bytes->size() / sizeof(double));
    std::ranges::copy(*bytes, reinterpret_cast<std::uint8_t*>(figures.data()));
    return figures;
}

}  // namespace playhouse
