// A grey page made smaller for the zoomed preview: averaged over the area each target
// pixel covers, as Qt's smooth scaling does, without leaving one byte a pixel.
#include "canvas/qt/picture_scale.h"

#include "canvas/qt/gui_app.h"
#include "canvas/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zwp
{
namespace
{

// A sheet-like page: thin lines, a grey block, text.
QImage page()
{
    QtCanvas c(1200, 850, kWhite, RasterPixels::Grey);
    for (int x = 30; x < 1170; x += 37)
        c.line({x, 20}, {x + 300, 820}, Pen{kBlack, 1});
    c.fillRect({100, 100}, {500, 300}, Colour{200, 200, 200});
    FontSpec f;
    f.height = 60;
    c.text({600, 400}, "Gerinc ő 12 ≈", f);
    return c.image();
}

TEST(PictureScale, GreyPageShrinksLikeQtsSmoothScaling)
{
    ensureGuiApplication();
    const QImage grey = page();
    for (QSize size : {QSize(343, 243), QSize(600, 425), QSize(1200, 850), QSize(1199, 17)}) {
        const QImage ours = scaledPicture(grey, size);
        ASSERT_EQ(ours.size(), size);
        EXPECT_EQ(ours.format(), QImage::Format_Grayscale8);
        const QImage qts = grey.convertToFormat(QImage::Format_RGB32)
                               .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
        int worst = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                worst = std::max(worst, std::abs(qGray(qts.pixel(x, y)) - qGray(ours.pixel(x, y))));
        EXPECT_LE(worst, 3) << size.width() << "x" << size.height();
    }
    // The same size is the same picture.
    EXPECT_EQ(scaledPicture(grey, grey.size()), grey);
}

TEST(PictureScale, OtherPicturesGoThroughQt)
{
    ensureGuiApplication();
    QImage colour(40, 20, QImage::Format_RGB32);
    colour.fill(qRgb(255, 0, 0));
    const QImage smaller = scaledPicture(colour, QSize(20, 10));
    EXPECT_EQ(smaller.size(), QSize(20, 10));
    EXPECT_EQ(QColor(smaller.pixel(5, 5)), QColor(255, 0, 0));
    EXPECT_EQ(scaledPicture(page(), QSize(2400, 1700)).size(), QSize(2400, 1700)); // larger
    EXPECT_TRUE(scaledPicture(QImage(), QSize(10, 10)).isNull());
    EXPECT_TRUE(scaledPicture(page(), QSize(0, 10)).isNull());
}

} // namespace
} // namespace zwp
