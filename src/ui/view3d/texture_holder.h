// Ttextform: the hidden window that holds the textures of the 3D view.
#pragma once

#include <QWidget>

namespace zwp::ui
{

class Ttextform : public QWidget
{
    Q_OBJECT
  public:
    explicit Ttextform(QWidget *parent = nullptr);
};

} // namespace zwp::ui
