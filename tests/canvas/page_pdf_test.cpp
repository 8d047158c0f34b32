/*
 * Writes one-page PDF files into a temporary folder and inspects them from outside with the
 * pdfinfo and pdftotext commands, which must be on the path. A page is either drawn through a
 * callback on a Canvas or made from a finished QImage. The tests create the Qt application first,
 * because Qt needs one before it can work with fonts.
 */
#include "canvas/qt/page_pdf.h"

#include "canvas/qt/gui_app.h"
#include "support/run_command.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <unistd.h>

namespace zwp
{
namespace
{

namespace fs = std::filesystem;

struct PdfFolder {
    PdfFolder()
    {
        std::string t = (fs::temp_directory_path() / "zwp-pdf-XXXXXX").string();
        // mkdtemp overwrites the X characters in the buffer it is given, so it needs the writable
        // copy in t.
        dir = ::mkdtemp(t.data());
    }
    // Runs also when an ASSERT leaves the test early, so no PDF stays behind.
    ~PdfFolder() { fs::remove_all(dir); }
    std::string file(const std::string &name) const { return (fs::path(dir) / name).string(); }
    std::string dir;
};

// pdfinfo's page count and page size in points.
struct PdfInfo {
    int pages = 0;
    double width = 0, height = 0;
};

PdfInfo pdfInfo(const std::string &path)
{
    // Error output is merged in; if pdfinfo fails, neither pattern matches and the zeros in info
    // make the checks fail.
    const auto run = test::runCommand("pdfinfo '" + path + "' 2>&1");
    PdfInfo info;
    std::smatch m;
    if (std::regex_search(run.output, m, std::regex("Pages:\\s+(\\d+)")))
        info.pages = std::stoi(m[1]);
    // The whole struct is replaced here, so the page count found above has to be passed along.
    if (std::regex_search(run.output, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")))
        info = {info.pages, std::stod(m[1]), std::stod(m[2])};
    return info;
}

std::string pdfText(const std::string &path) { return test::runCommand("pdftotext '" + path + "' - 2>&1").output; }

// A4 in points of 1/72 inch: 210 / 25.4 * 72 = 595.28 and 297 / 25.4 * 72 = 841.89.
constexpr double kA4WidthPt = 595.28, kA4HeightPt = 841.89;

TEST(PagePdf, ADrawnPageKeepsItsTextAndItsPaper)
{
    ensureGuiApplication();
    PdfFolder folder;
    const std::string path = folder.file("page.pdf");
    FontSpec font;
    font.height = 51;
    const PdfPage page{{3307, 4677}, 400, "Árajánlat"};
    std::string error;
    ASSERT_TRUE(writePagePdf(
        path, page,
        [&](Canvas &c) {
            c.reset(3307, 4677, kWhite);
            c.text({541, 890}, "Őrház Kft. – 1 234 567 HUF", font);
            c.line({240, 620}, {3080, 620}, Pen{kBlack, 6});
            return true;
        },
        &error))
        << error;
    const PdfInfo info = pdfInfo(path);
    EXPECT_EQ(info.pages, 1);
    EXPECT_NEAR(info.width, kA4WidthPt, 0.5);
    EXPECT_NEAR(info.height, kA4HeightPt, 0.5);
    // pdftotext finds only text stored as characters, so a page flattened to a picture would fail
    // here.
    EXPECT_NE(pdfText(path).find("Őrház Kft. – 1 234 567 HUF"), std::string::npos) << pdfText(path);
}

TEST(PagePdf, APictureWithoutResolutionGoesOnA4InItsOrientation)
{
    ensureGuiApplication();
    PdfFolder folder;
    const std::string path = folder.file("sheet.pdf");
    QImage sheet(800, 600, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    ASSERT_TRUE(writePicturePdf(path, {{800, 600}, 0, "sheet"}, sheet));
    const PdfInfo info = pdfInfo(path);
    EXPECT_EQ(info.pages, 1);
    // 800 x 600 is wider than high, so the A4 sides are expected the other way round.
    EXPECT_NEAR(info.width, kA4HeightPt, 0.5);
    EXPECT_NEAR(info.height, kA4WidthPt, 0.5);
}

TEST(PagePdf, APageThatCannotBeDrawnWritesNothing)
{
    ensureGuiApplication();
    PdfFolder folder;
    const std::string path = folder.file("none.pdf");
    std::string error;
    EXPECT_FALSE(writePagePdf(
        path, {{100, 100}, 0, ""}, [](Canvas &) { return false; }, &error));
    EXPECT_FALSE(error.empty());
    // A callback that returns false must leave no file at all, not even an empty one.
    EXPECT_FALSE(fs::exists(path));
    // The folder missing/dir was not created, so the file cannot be opened for writing.
    EXPECT_FALSE(
        writePicturePdf(folder.file("missing/dir/x.pdf"), {{1, 1}, 0, ""}, QImage(1, 1, QImage::Format_RGB32), &error));
}

} // namespace
} // namespace zwp
