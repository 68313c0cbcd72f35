/*
 * Runs open, write, fsync, close, rename and folder sync in that order, and both writeWhole
 * overloads end in the byte version. The helpers hand the first failure up through `reason`, while
 * writeWhole alone removes the temporary file. That file's name depends only on the path, so two
 * writers of one path must not run at once.
 */
#include "platform/files/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

std::string describe(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

// write may take fewer bytes than asked, so the loop goes on from there: if 4 of 10 are taken, the
// next call gets the other 6.
bool writeAll(int fd, const uint8_t* data, std::size_t length, std::string& reason) {
    while (length > 0) {
        ssize_t written = ::write(fd, data, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A result of 0 sets no errno, so it is reported as a full disk.
            reason = describe("write", written < 0 ? errno : ENOSPC);
            return false;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes, flushes to the disk and closes `temporary`; false at the first step that fails.
bool writeTemporary(const std::string& temporary, const uint8_t* data, std::size_t length,
                    std::string& reason) {
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = describe("open", errno);
        return false;
    }
    bool ok = writeAll(fd, data, length, reason);
    // Without this flush, a crash after the rename could leave the final name on incomplete data.
    if (ok && ::fsync(fd) != 0) {
        reason = describe("fsync", errno);
        ok = false;
    }
    // Closes even after a failure, but keeps the earlier reason.
    if (::close(fd) != 0 && ok) {
        reason = describe("close", errno);
        ok = false;
    }
    return ok;
}

// So that the rename itself survives a crash; some file systems cannot sync a folder, which is no failure.
void syncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool FileWriter::writeWhole(const std::string& path, const uint8_t* data, std::size_t length,
                            std::string& reason) {
    const std::string temporary = path + kPartSuffix;
    if (!writeTemporary(temporary, data, length, reason)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        reason = describe("rename", errno);
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool FileWriter::writeWhole(const std::string& path, const std::string& text, std::string& reason) {
    return writeWhole(path, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reason);
}

}  // namespace platform
