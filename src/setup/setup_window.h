// The installer window "Instello": the target folder and its free space, the menu group's
// name, the two installations with their explanations, and the progress of the copy.
#pragma once

#include "install/install_env.h"
#include "install/installation.h"
#include "setup/setup_prompts.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zwp
{

namespace ui
{
class TNumEdit;
}

class SetupWindow : public QWidget
{
  public:
    SetupWindow(const InstallEnv &env, const InstallSources &sources, SetupPrompts prompts = {},
                QWidget *parent = nullptr);

    void setTarget(const std::string &target);
    void setGroup(const std::string &group);

    // The handlers of the window's buttons and of a changed target.
    void refreshFreeSpace();
    void browse();
    void install(InstallMode mode);

    // Set when the settings store failed and the installer ended.
    bool ended() const { return ended_; }

    QPushButton *fullButton() const { return full_; }
    QPushButton *partialButton() const { return partial_; }
    QPushButton *browseButton() const { return browse_; }
    QPushButton *exitButton() const { return exit_; }
    ui::TNumEdit *targetField() const { return target_; }
    ui::TNumEdit *groupField() const { return group_; }
    QLabel *freeSpaceLabel() const { return msg_; }
    QProgressBar *progressBar() const { return bar_; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void build();
    void showFailures(const std::vector<std::string> &failures);

    InstallEnv env_;
    InstallSources sources_;
    SetupPrompts prompts_;
    bool ended_ = false;
    bool busy_ = false; // copying: the window cannot be closed under the work

    QPixmap background_;
    QPushButton *full_ = nullptr;
    QPushButton *partial_ = nullptr;
    QPushButton *exit_ = nullptr;
    QPushButton *browse_ = nullptr;
    ui::TNumEdit *target_ = nullptr;
    ui::TNumEdit *group_ = nullptr;
    QLabel *msg_ = nullptr;
    QProgressBar *bar_ = nullptr;
};

} // namespace zwp
