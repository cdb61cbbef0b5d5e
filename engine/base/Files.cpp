/*
 * Resolves paths against the pack's folder and reads, writes and removes files there or at
 * absolute paths. Both roots are stored absolute and with a trailing separator, which lets
 * `fullPath` simply join strings and lets `read` cut the pack's root off again for the observer.
 */
#include "engine/base/Files.h"

#include "engine/base/Log.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string asFolder(const fs::path& folder)
{
    std::error_code ignored;
    return (fs::absolute(folder, ignored) / "").lexically_normal().string();
}

std::string packBesideThisCode()
{
    Dl_info library{};
    // Finds the library or program that contains this function: `/opt/game/lib/libgame.so` leads
    // to `/opt/game/pack/`.
    dladdr(reinterpret_cast<void*>(&packBesideThisCode), &library);
    std::error_code ignored;
    const fs::path file = fs::canonical(library.dli_fname ? library.dli_fname : "", ignored);
    return asFolder(file.parent_path().parent_path() / "pack");
}

std::string& pack()
{
    static std::string folder = packBesideThisCode();
    return folder;
}

std::string writable;

ReadObserver& readObserver()
{
    static ReadObserver observer;
    return observer;
}

bool writeAll(int file, std::string_view content)
{
    // `write` may take only part of the content, so the loop goes on with the rest, and it retries
    // after a signal.
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

const std::string& packRoot()
{
    return pack();
}

void setPackRoot(const std::string& folder)
{
    pack() = asFolder(folder);
}

const std::string& writableRoot()
{
    return writable;
}

bool setWritableRoot(const std::string& folder)
{
    writable = asFolder(folder);
    // Creating files in a folder needs both write and search permission. The root is stored even
    // when this answers false.
    return createFolders(writable) && access(writable.c_str(), W_OK | X_OK) == 0;
}

std::string fullPath(std::string_view path)
{
    return path.starts_with('/') ? std::string(path) : packRoot() + std::string(path);
}

bool exists(std::string_view path)
{
    return access(fullPath(path).c_str(), F_OK) == 0;
}

std::optional<std::string> read(std::string_view path)
{
    std::FILE* file = std::fopen(fullPath(path).c_str(), "rbe");
    if (!file)
        return std::nullopt;
    std::optional<std::string> content;
    // A folder can also be opened for reading, so only regular files are accepted. An empty file
    // gives an empty string, not nothing.
    if (struct stat info{}; fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode)) {
        content.emplace(static_cast<std::size_t>(info.st_size), '\0');
        if (std::fread(content->data(), 1, content->size(), file) != content->size())
            content.reset();
    }
    std::fclose(file);
    if (content && readObserver()) {
        // Absolute paths inside the pack are reported relative to it, and those outside are not
        // reported.
        if (path.starts_with(packRoot()))
            path.remove_prefix(packRoot().size());
        if (!path.starts_with('/'))
            readObserver()(path);
    }
    return content;
}

void setReadObserver(ReadObserver observer)
{
    readObserver() = std::move(observer);
}

std::optional<std::string> readResource(std::string_view path)
{
    auto content = read(path);
    if (!content)
        reportMissing(path);
    return content;
}

bool write(std::string_view path, std::string_view content)
{
    const std::string target = fullPath(path);
    // The draft lies beside the target, so the rename stays within one folder, and the process id
    // keeps the drafts of different processes apart.
    const std::string draft = fmt::format("{}.{}.tmp", target, getpid());
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    const bool whole = writeAll(file, content);
    // `close` comes first so that the file is closed even after a failed write, and because it can
    // report a late write error.
    if (close(file) == 0 && whole && std::rename(draft.c_str(), target.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

bool remove(std::string_view path)
{
    return unlink(fullPath(path).c_str()) == 0;
}

bool createFolders(std::string_view path)
{
    const std::string folder = fullPath(path);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The folder itself decides the outcome, so one that existed already counts as success.
    return fs::is_directory(folder, ignored);
}

} // namespace engine::files
