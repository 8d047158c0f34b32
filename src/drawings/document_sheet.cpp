#include "drawings/document_sheet.h"

#include "base/files.h"
#include "base/strings.h"
#include "drawings/metafile.h"
#include "lang/texts.h"

namespace zwp
{

bool isMetafileName(std::string_view path)
{
    if (path.size() < 3)
        return false;
    const std::string last = foldCase(path.substr(path.size() - 3));
    return last == "wmf" || last == "emf";
}

bool LoadDocumentSheet(Canvas &picture, const std::string &path,
                       const std::function<void(const std::string &)> &onError)
{
    auto fail = [&] {
        if (onError)
            onError(Text(TextRow::MissingFile) + path);
        return false;
    };
    if (!isMetafileName(path))
        return picture.loadPicture(path) ? true : fail();

    // The whole file is read and checked before the picture is touched.
    auto bytes = readFile(path);
    if (!bytes)
        return fail();
    std::unique_ptr<Metafile> metafile = Metafile::read(std::move(*bytes));
    if (!metafile)
        return fail();
    const int w = metafile->width() * kMetafileSheetScale;
    const int h = metafile->height() * kMetafileSheetScale;
    picture.reset(w, h, kWhite);
    // Played once already while it was checked, so it does not stop half way.
    metafile->draw(picture, w, h);
    return true;
}

} // namespace zwp
