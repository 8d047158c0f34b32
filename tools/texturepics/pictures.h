// The pictures of the scene's textures, each drawn from noise, gradients and shapes.
#pragma once

#include <QImage>

#include <array>

namespace texturepics
{

QImage grass();    // 128 × 128, tiles
QImage concrete(); // 128 × 128, tiles

// The four horizon panels (front, left, back, right as the view turns to the right, so
// each one continues the one before) and the zenith, 256 × 256 each.
std::array<QImage, 4> skyPanels();
QImage zenith();

struct TreePicture {
    QImage colour; // 128 × 128
    QImage mask;   // grey: white is the tree, black the air around it
};
TreePicture broadleafTree();
TreePicture spruce();
TreePicture birch();

} // namespace texturepics
