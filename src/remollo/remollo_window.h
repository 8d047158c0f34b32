// The uninstaller window "Remollo": navy, maximised, its name in the corner. The whole
// removal runs once the window is up: the question, the list, and the final message.
#pragma once

#include "install/install_env.h"

#include <QWidget>

#include <functional>
#include <string>

namespace zwp
{

struct RemolloPrompts {
    std::function<bool(const std::string &question)> ask; // Yes / No
    std::function<void(const std::string &message)> information;
    std::function<void(const std::string &message)> error;
};

RemolloPrompts remolloDialogs(QWidget *parent);

class RemolloWindow : public QWidget
{
  public:
    // `listPath`: the command line's argument, empty when there was none.
    RemolloWindow(const InstallEnv &env, std::string listPath, RemolloPrompts prompts = {}, QWidget *parent = nullptr);

    // The removal with its questions and messages; closes the window at the end.
    void run();

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    InstallEnv env_;
    std::string listPath_;
    RemolloPrompts prompts_;
    bool started_ = false;
};

} // namespace zwp
