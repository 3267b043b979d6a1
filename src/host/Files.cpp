// File helpers. Atomic writes go through a temporary file in the target's folder so a crash
// or a full disk at any moment leaves either the old file or the complete new one.
#include "host/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace host {

std::optional<std::string> ReadTextFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

namespace {

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    const int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view content, std::string* error, const char* backupSuffix) {
    std::error_code ec;
    const fs::path folder = path.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    std::string tmpl = (path.string() + ".tmp-XXXXXX");
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return Fail(error, "cannot create " + tmpl);
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(tmpl.c_str());
        errno = savedErrno;
        return Fail(error, "cannot write " + tmpl);
    }
    if (backupSuffix && fs::exists(path, ec)) {
        // The old file becomes the backup through a hard link renamed over the old backup, so
        // a kill at any point leaves a backup in place (the old one or the new one). The link's
        // name starts like the temporary files, which the save's reader clears away.
        const fs::path backup = path.string() + backupSuffix;
        const fs::path link = path.string() + ".tmp-backup";
        fs::remove(link, ec);
        if (::link(path.c_str(), link.c_str()) != 0) {
            fs::copy_file(path, link, fs::copy_options::overwrite_existing, ec);
        }
        fs::rename(link, backup, ec);
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmpl.c_str());
        errno = e;
        return Fail(error, "cannot replace " + path.string());
    }
    SyncFolder(folder);
    return true;
}

static fs::path XdgFolder(const char* var, const char* fallback, const fs::path& override) {
    if (!override.empty()) return override;
    if (const char* v = std::getenv(var); v && *v) return fs::path(v) / "mousegang";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / fallback / "mousegang";
}

fs::path DataFolder(const fs::path& override) { return XdgFolder("XDG_DATA_HOME", ".local/share", override); }
fs::path ConfigFolder(const fs::path& override) { return XdgFolder("XDG_CONFIG_HOME", ".config", override); }

bool Assets::Exists(std::string_view address) const {
    std::error_code ec;
    return fs::is_regular_file(PathOf(address), ec);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view suffix) const {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path dir = PathOf(folder);
    if (!fs::is_directory(dir, ec)) return out;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || name.size() <= suffix.size()) continue;
        if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        std::string address(folder);
        if (!address.empty() && address.back() != '/') address += '/';
        out.push_back(address + name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace host
