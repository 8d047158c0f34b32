#include "base/codepage.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace zwp
{

namespace
{

const char *pageName(CodePage cp)
{
    switch (cp) {
    case CodePage::Cp1251:
        return "WINDOWS-1251";
    case CodePage::Cp1252:
        return "WINDOWS-1252";
    case CodePage::Cp1250:
        break;
    }
    return "WINDOWS-1250";
}

struct IconvCloser {
    void operator()(void *cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle open(const char *to, const char *from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return nullptr;
    return IconvHandle(cd);
}

// Converts one run of non-ASCII bytes, char by char so that one unconvertible character
// costs only itself.
void convertRun(iconv_t cd, std::string_view in, std::string &out, std::string_view replacement, bool inputIsUtf8)
{
    char *src = const_cast<char *>(in.data());
    size_t srcLeft = in.size();
    char buf[64];
    while (srcLeft > 0) {
        char *dst = buf;
        size_t dstLeft = sizeof buf;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, dst - buf);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: skip one input character and put the replacement.
            size_t skip = 1;
            if (inputIsUtf8 && errno == EILSEQ) {
                unsigned char c = static_cast<unsigned char>(*src);
                size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
                bool valid = len <= srcLeft;
                for (size_t k = 1; valid && k < len; ++k)
                    valid = (static_cast<unsigned char>(src[k]) & 0xC0) == 0x80;
                skip = valid ? len : 1;
            }
            skip = std::min(skip, srcLeft);
            src += skip;
            srcLeft -= skip;
            out.append(replacement);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
}

bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// ASCII is the same bytes in UTF-8 and in both code pages, and no character of the others
// holds an ASCII byte: runs of it are copied, iconv sees only the runs between them.
void convert(std::string &out, std::string_view in, const char *to, const char *from, std::string_view replacement,
             bool inputIsUtf8)
{
    IconvHandle cd;
    auto at = in.begin();
    while (at != in.end()) {
        const auto foreign = std::find_if_not(at, in.end(), isAscii);
        out.append(at, foreign);
        if (foreign == in.end())
            return;
        if (!cd && !(cd = open(to, from))) {
            out.append(foreign, in.end());
            return;
        }
        at = std::find_if(foreign, in.end(), isAscii);
        convertRun(static_cast<iconv_t>(cd.get()), std::string_view(foreign, at), out, replacement, inputIsUtf8);
    }
}

} // namespace

void appendFromUtf8(std::string &out, std::string_view utf8, CodePage cp)
{
    convert(out, utf8, pageName(cp), "UTF-8", "?", true);
}

std::string fromUtf8(std::string_view utf8, CodePage cp)
{
    std::string out;
    out.reserve(utf8.size()); // never longer
    appendFromUtf8(out, utf8, cp);
    return out;
}

std::string toUtf8(std::string_view bytes, CodePage cp)
{
    std::string out;
    out.reserve(bytes.size());
    convert(out, bytes, "UTF-8", pageName(cp), "\xEF\xBF\xBD", false);
    return out;
}

} // namespace zwp
