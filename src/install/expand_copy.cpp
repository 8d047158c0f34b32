/*
 * Copies a file by filling a temporary one next to the destination and renaming it into place at
 * the end. The source's first bytes decide whether libmspack expands it or it is copied byte by
 * byte. Both ways then share the same closing steps: permission bits, flush, close and rename. A
 * failure along the way removes the temporary file and leaves the destination as it was. The
 * destination's folder has to exist beforehand.
 */
#include "install/expand_copy.h"

#include <mspack.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zwp
{

namespace
{

constexpr unsigned char kSzddSignature[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};

// Returns false so that a caller can report and give up in one statement; a null `error` just
// drops the text.
bool fail(std::string *error, const std::string &what)
{
    if (error)
        *error = what;
    return false;
}

// `write` may take fewer bytes than asked, so the pointer and the count move on by what was taken.
// An interrupted call is repeated; a result of 0 ends the loop as a failure.
bool writeAll(int fd, const char *p, size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

// Closes the source it opened, but leaves `out` open, because the caller still sets its mode and
// flushes it.
bool plainCopy(const std::string &source, int out, std::string *error)
{
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(error, "cannot read " + source + ": " + std::strerror(errno));
    char buf[1 << 16];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = fail(error, "cannot read " + source + ": " + std::strerror(errno));
            break;
        }
        if (n == 0)
            break;
        if (!writeAll(out, buf, size_t(n))) {
            ok = fail(error, std::string("cannot write: ") + std::strerror(errno));
            break;
        }
    }
    ::close(in);
    return ok;
}

// libmspack writes to the temporary file by its name. The caller's open descriptor refers to that
// same file, so the later mode change and flush apply to the expanded data.
bool expand(const std::string &source, const std::string &temporary, std::string *error)
{
    msszdd_decompressor *szdd = mspack_create_szdd_decompressor(nullptr);
    if (!szdd)
        return fail(error, "cannot start the SZDD expansion");
    int rc = MSPACK_ERR_OPEN;
    if (msszddd_header *header = szdd->open(szdd, source.c_str())) {
        rc = szdd->extract(szdd, header, temporary.c_str());
        szdd->close(szdd, header);
    } else {
        // With no header there is nothing to close, and the reason has to be fetched before the
        // decompressor is destroyed.
        rc = szdd->last_error(szdd);
    }
    mspack_destroy_szdd_decompressor(szdd);
    if (rc != MSPACK_ERR_OK)
        return fail(error, "cannot expand " + source + " (libmspack error " + std::to_string(rc) + ")");
    return true;
}

} // namespace

bool isSzddFile(const std::string &path)
{
    unsigned char head[sizeof kSzddSignature] = {};
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // A file shorter than the signature does not match.
    return n == sizeof head && std::memcmp(head, kSzddSignature, sizeof head) == 0;
}

CopyStatus expandCopy(const std::string &source, const std::string &destination, std::string *error)
{
    struct stat st = {};
    if (::stat(source.c_str(), &st) != 0) {
        fail(error, source + ": " + std::strerror(errno));
        return errno == ENOENT || errno == ENOTDIR ? CopyStatus::SourceMissing : CopyStatus::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        fail(error, source + " is not a file");
        return CopyStatus::Failed;
    }
    // `mkstemp` replaces the X's in this string, so `temporary` then holds the real name. Lying in
    // the destination's folder keeps it on the same file system, which `rename` needs.
    std::string temporary = destination + ".tmp-XXXXXX";
    int out = ::mkstemp(temporary.data());
    if (out < 0) {
        fail(error, "cannot create " + destination + ": " + std::strerror(errno));
        return CopyStatus::Failed;
    }
    // A source that cannot be opened counts as not compressed, so `plainCopy` meets the failure
    // and words the error.
    const bool compressed = isSzddFile(source);
    bool ok = compressed ? expand(source, temporary, error) : plainCopy(source, out, error);
    // `mkstemp` creates the file for its owner alone, so without this step others could not read
    // the copy.
    if (ok && ::fchmod(out, st.st_mode & 0777) != 0)
        ok = fail(error, "cannot set the permissions of " + destination + ": " + std::strerror(errno));
    // Flushed before the rename, so that the new name does not appear ahead of its data. `ok &&
    // fail(...)` keeps an earlier error text.
    if (::fsync(out) != 0 || ::close(out) != 0)
        ok = ok && fail(error, "cannot write " + destination + ": " + std::strerror(errno));
    if (ok && std::rename(temporary.c_str(), destination.c_str()) != 0)
        ok = fail(error, "cannot replace " + destination + ": " + std::strerror(errno));
    if (!ok) {
        ::unlink(temporary.c_str());
        return CopyStatus::Failed;
    }
    return compressed ? CopyStatus::Expanded : CopyStatus::Copied;
}

} // namespace zwp
