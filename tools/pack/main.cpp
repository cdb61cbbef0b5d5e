/*
 * Runs the pack tool from the command line, doing one job per run: checking a built pack, drawing
 * a preview or building the pack. A pack to check goes before the other two, and a preview before
 * a build. Faults and errors are printed to stderr and turn the exit status into a failure.
 */
#include "tools/pack/Steps.h"
#include "tools/pack/art/Preview.h"
#include "tools/pack/check/Checker.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>

namespace {

// Beside the presets' build folders, so that they share it.
std::string defaultCacheFolder()
{
    // Goes three levels up from the running program, so /a/b/c/pack gives /a/pack-cache whatever
    // the working folder is. This relies on Linux's /proc; without it read_symlink throws, which
    // main catches.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "pack-cache";
}

int check(const std::string& folder)
{
    const std::vector<std::string> faults = pack::checkPack(folder);
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        pack::Folders folders{"Resources", "", defaultCacheFolder()};
        pack::PreviewOptions preview;
        std::string packToCheck;

        CLI::App app("Builds, previews and checks the resource pack.");
        app.add_option("--source", folders.source, "The folder of sources")->capture_default_str();
        auto* out = app.add_option("--out", folders.output, "The pack's folder, or the PNG file of a preview");
        app.add_option("--cache", folders.cache, "Where rendered pictures and sounds are kept")
            ->envname("ROAMLINGS_PACK_CACHE");
        app.add_option("--preview", preview.path, "Draw the pictures of this art file or folder on one page")
            ->needs(out);
        app.add_option("--match", preview.match, "Preview only the pictures whose names contain this");
        app.add_option("--zoom", preview.zoom, "The preview's scale")->check(CLI::Range(0.05, 16.0));
        app.add_option("--check", packToCheck, "Follow every reference in this built pack")
            ->check(CLI::ExistingDirectory);
        // On a parsing error, and for --help, this macro prints the message and returns from main,
        // so nothing below it runs.
        CLI11_PARSE(app, argc, argv);

        if (!packToCheck.empty())
            return check(packToCheck);
        // --out cannot simply be a required option, since --check works without it.
        if (folders.output.empty())
            throw std::runtime_error("give --out or --check; --help lists the options");
        if (!preview.path.empty())
            pack::writePreview(folders, preview);
        else
            pack::buildPack(folders);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
