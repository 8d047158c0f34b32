/*
 * Loads pictures from the program's Qt resources and copies pixels between QImage and RgbaImage,
 * one row at a time.
 */
#include "view3d/gl/pictures.h"

#include <QString>

#include <cstring>

namespace zwp::view3d::gl
{

std::optional<RgbaImage> builtinPicture(std::string_view name)
{
    // The name is a view without a terminating zero, so its length is passed along.
    const QString path =
        QStringLiteral(":/textures/%1.png").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    QImage image;
    if (!image.load(path))
        return std::nullopt;
    return rgbaImageOf(image);
}

SceneTextures builtinSceneTextures() { return createSceneTextures(builtinPicture); }

RgbaImage rgbaImageOf(const QImage &image)
{
    // This format fixes the byte order as red, green, blue, alpha on any machine, as OpenGL reads
    // it with GL_RGBA and GL_UNSIGNED_BYTE.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    RgbaImage out(rgba.width(), rgba.height());
    const size_t row = static_cast<size_t>(out.width) * 4;
    // Each row's start is asked for, so the two layouts need not match between rows.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.pixel(0, y), rgba.constScanLine(y), row);
    return out;
}

QImage qImageOf(const RgbaImage &image)
{
    QImage out(image.width, image.height, QImage::Format_RGBA8888);
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(out.scanLine(y), image.pixel(0, y), row);
    return out;
}

} // namespace zwp::view3d::gl
