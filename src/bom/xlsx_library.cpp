/*
 * Opens the spreadsheet library with dlopen and fills a table of typed function pointers by name.
 * The first call of xlsxLibrary() runs load(); later calls read the same stored result, so a
 * failure is kept as well and not tried again.
 */
#include "bom/xlsx_library.h"

#include <dlfcn.h>

namespace zwp
{

namespace
{

struct Loaded {
    XlsxLibrary functions;
    std::string error; // empty when every function was found
};

Loaded load()
{
    Loaded l;
    // The shared object the build was configured with (its soname), never closed.
    void *handle = ::dlopen(ZWP_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = ::dlerror();
        l.error = std::string("the spreadsheet library cannot be loaded: ") + (why ? why : ZWP_XLSXWRITER_SONAME);
        return l;
    }
// The first missing function sets the error and later ones leave it alone, though the lookups go
// on to the end.
#define ZWP_XLSX_LOOKUP(name)                                                                                          \
    l.functions.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name));                                    \
    if (!l.functions.name && l.error.empty())                                                                          \
        l.error = "the spreadsheet library " ZWP_XLSXWRITER_SONAME " lacks " #name;
    ZWP_XLSX_FUNCTIONS(ZWP_XLSX_LOOKUP)
#undef ZWP_XLSX_LOOKUP
    return l;
}

} // namespace

const XlsxLibrary *xlsxLibrary(std::string *error)
{
    static const Loaded loaded = load();
    if (!loaded.error.empty()) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

} // namespace zwp
