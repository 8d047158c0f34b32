/*
 * Reads whole files into memory and replaces files through a temporary sibling that is flushed and
 * then renamed over the target. Failures come back as false or an empty optional, and callers that
 * pass an error string also get errno as text. The stat-based checks serve the other functions:
 * reading turns folders away, and folder creation uses them to tell a folder that is already there
 * from a real failure.
 */
#include "base/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace zwp {

namespace {

// Reads errno, so it has to run before cleanup calls such as close and unlink can overwrite it.
void setError(std::string *error, const std::string &what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
}

} // namespace

bool writeFileAtomic(const std::string &path, std::string_view bytes, std::string *error)
{
    // The temporary name shares the target's folder because rename cannot cross file systems.
    std::string tmpl = path + ".tmp-XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd < 0) {
        setError(error, "cannot create a temporary file for " + path);
        return false;
    }
    const char *p = bytes.data();
    size_t left = bytes.size();
    // write may accept fewer bytes than asked, so the loop advances by what was taken.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setError(error, "cannot write " + path);
            ::close(fd);
            ::unlink(tmpl.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // mkstemp makes the file private; an output file gets the usual permissions.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        setError(error, "cannot write " + path);
        ::unlink(tmpl.c_str());
        return false;
    }
    if (std::rename(tmpl.c_str(), path.c_str()) != 0) {
        setError(error, "cannot replace " + path);
        ::unlink(tmpl.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> readFile(const std::string &path)
{
    // On Linux a folder can be opened as a stream, so it is refused beforehand.
    if (directoryExists(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // An empty file sets the fail bit on ss, not on in, and so yields an empty string.
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(ss).str();
}

bool fileExists(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool makeDirectories(const std::string &dir, std::string *error)
{
    // Tries each prefix in turn: "/a/b" gives "" (skipped), "/a", then "/a/b". An empty dir
    // succeeds without making anything.
    std::string cur;
    size_t from = 0;
    while (from <= dir.size()) {
        size_t slash = dir.find('/', from);
        cur = dir.substr(0, slash);
        from = slash == std::string::npos ? dir.size() + 1 : slash + 1;
        if (cur.empty() || directoryExists(cur) || ::mkdir(cur.c_str(), 0777) == 0)
            continue;
        // The stat inside directoryExists can change errno, so mkdir's reason is kept for the
        // message.
        const int failure = errno;
        if (directoryExists(cur)) // made meanwhile by someone else
            continue;
        errno = failure;
        setError(error, "cannot create " + cur);
        return false;
    }
    return true;
}

bool directoryExists(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string joinPath(std::string_view dir, std::string_view name)
{
    std::string out(dir);
    if (!out.empty() && out.back() != '/' && !name.empty() && name.front() != '/')
        out += '/';
    out += name;
    return out;
}

} // namespace zwp
