// zwp_texture_pics OUTDIR
// Draws the pictures of the 3D view's textures as PNG files: tiling grass and concrete,
// the sky box's five panels, and three trees with their grey-scale masks.
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zwp_texture_pics OUTDIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    bool ok = true;
    auto save = [&](const QImage &image, const char *name) {
        const QString path = dir + "/" + name + ".png";
        if (!image.save(path)) {
            std::fprintf(stderr, "zwp_texture_pics: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    };
    using namespace texturepics;
    save(concrete(), "newconcr");
    save(grass(), "newgrass");
    const auto sky = skyPanels();
    const char *skyNames[] = {"psky1", "psky2", "psky3", "psky4"};
    for (size_t i = 0; i < sky.size(); ++i)
        save(sky[i], skyNames[i]);
    save(zenith(), "psky5");
    const TreePicture trees[] = {broadleafTree(), spruce(), birch()};
    const char *treeNames[][2] = {{"fa1", "fa1a"}, {"fa2", "fa2a"}, {"fa3", "fa3a"}};
    for (size_t i = 0; i < 3; ++i) {
        save(trees[i].colour, treeNames[i][0]);
        save(trees[i].mask, treeNames[i][1]);
    }
    return ok ? 0 : 1;
}
