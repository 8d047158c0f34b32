#include "ui/editing/module_dialog.h"

#include "ui/widgets/ext_numedit.h"

#include "lang/dictionary.h"
#include "model/module_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVariant>

#include <functional>

namespace zwp::ui
{

namespace
{

// The caption of `widget` in the chosen language. The Hungarian text it was created with
// is kept, so a second language pass translates from it and not from the last one.
QString translated(QObject *widget, const QString &current)
{
    QVariant source = widget->property("hungarian");
    if (!source.isValid()) {
        source = current;
        widget->setProperty("hungarian", source);
    }
    return QString::fromStdString(Translate(source.toString().toStdString()));
}

// Two columns of fields: along the wall on the left, heights on the right.
constexpr int kLeft = 14, kRight = 164, kFieldWidth = 130, kFieldHeight = 22;
constexpr int kRowTop = 74, kRowStep = 48;
constexpr int kDialogWidth = 308;

int rowY(int row) { return kRowTop + row * kRowStep; }

} // namespace

TFormModul::TFormModul(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormModul"));
    setWindowTitle(QStringLiteral("Fali modul"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto typeButton = [this](const char *caption, int x, OpeningType type) {
        auto *b = new QToolButton(this);
        b->setText(QString::fromUtf8(caption));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setGeometry(x, 14, 90, 28);
        connect(b, &QToolButton::clicked, this, [this, type] {
            if (!dialog_)
                return;
            dialog_->chooseType(type);
            showState();
        });
        return b;
    };
    ajto = typeButton("Ajtó", kLeft, OpeningType::Door);
    ablak = typeButton("Ablak", kLeft + 95, OpeningType::Window);
    kapu = typeButton("Kapu", kLeft + 190, OpeningType::Gate);

    maxSzel = field("Max. szél", kLeft, rowY(0), true);
    szelesseg = field("Szélesség", kLeft, rowY(1));
    balrol = field("Balról", kLeft, rowY(2));
    jobbrol = field("Jobbról", kLeft, rowY(3));
    maxSzem = field("Max. szem.", kRight, rowY(0), true);
    szemoldok = field("Szemöldök", kRight, rowY(1));
    magassag = field("Magasság", kRight, rowY(2));
    // Only one of the two is shown: the parapet for windows, the frame allowance for gates.
    parapet = field("Parapet", kRight, rowY(3));
    kapuSzerk = field("Kapu szerk.", kRight, rowY(3));

    enter(szelesseg, &ModuleDialog::typeWidth);
    enter(magassag, &ModuleDialog::typeHeight);
    enter(parapet, &ModuleDialog::typeParapet);
    enter(szemoldok, &ModuleDialog::typeLintel);
    enter(balrol, &ModuleDialog::typeLeft);
    enter(jobbrol, &ModuleDialog::typeRight);
    enter(kapuSzerk, &ModuleDialog::typeGateAllowance);

    kozepre = new QPushButton(QStringLiteral(">>> <<<"), this);
    kozepre->setGeometry(kLeft, rowY(3) + kFieldHeight + 8, kFieldWidth, 26);
    connect(kozepre, &QPushButton::clicked, this, [this] {
        if (!dialog_)
            return;
        dialog_->centre();
        showState();
    });

    const int buttonsY = rowY(4) + 20;
    auto button = [this, buttonsY](const char *caption, int x) {
        auto *b = new QPushButton(QString::fromUtf8(caption), this);
        b->setGeometry(x, buttonsY, 88, 28);
        return b;
    };
    torolButton = button("Töröl", kLeft);
    okButton = button("OK", kDialogWidth - kLeft - 2 * 88 - 8);
    megseButton = button("Mégse", kDialogWidth - kLeft - 88);
    // Enter presses the focused button, and OK when a type button has the focus; in a
    // field Enter moves on to the next one (the typed value is taken as the field is left).
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, [this] {
        if (dialog_)
            dialog_->ok();
        accept();
    });
    connect(torolButton, &QPushButton::clicked, this, [this] {
        if (dialog_)
            dialog_->remove();
        accept();
    });
    connect(megseButton, &QPushButton::clicked, this, &TFormModul::reject);

    setFixedSize(kDialogWidth, buttonsY + 28 + 14);
}

TExtNumedit *TFormModul::field(const char *caption, int x, int y, bool readOnly)
{
    auto *edit = new TExtNumedit(QString::fromUtf8(caption), this);
    edit->setKind(TEditKind::isNumeric);
    edit->setPrecision(0);
    edit->setGeometry(x, y, kFieldWidth, kFieldHeight);
    edit->setAlignment(Qt::AlignRight);
    if (readOnly) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: #eef0f6; color: #303850; }"));
    }
    return edit;
}

void TFormModul::enter(TExtNumedit *edit, void (ModuleDialog::*typer)(double))
{
    connect(edit, &TNumEdit::exited, this, [this, edit, typer] {
        if (!dialog_ || !isVisible())
            return;
        // Through std::invoke: the address sanitizer reports the plain ->* call here as a
        // stack read (seen with GCC 12); the call is the same.
        std::invoke(typer, *dialog_, static_cast<double>(edit->value()));
        showState();
    });
}

void TFormModul::applyLanguage()
{
    setWindowTitle(translated(this, windowTitle()));
    for (QToolButton *b : {ajto, ablak, kapu})
        b->setText(translated(b, b->text()));
    for (QPushButton *b : {kozepre, okButton, megseButton, torolButton})
        b->setText(translated(b, b->text()));
    for (TExtNumedit *e : {maxSzel, szelesseg, magassag, parapet, szemoldok, balrol, jobbrol, kapuSzerk, maxSzem})
        e->setCaption(translated(e, e->caption()));
}

void TFormModul::showState()
{
    if (!dialog_)
        return;
    const ModuleDialog &d = *dialog_;
    ajto->setChecked(d.type() == OpeningType::Door);
    ablak->setChecked(d.type() == OpeningType::Window);
    kapu->setChecked(d.type() == OpeningType::Gate);
    kapu->setEnabled(d.gateEnabled());
    torolButton->setEnabled(d.deleteEnabled());
    const std::pair<TExtNumedit *, double> values[] = {
        {maxSzel, d.maxWidth()}, {szelesseg, d.width()},         {magassag, d.height()},
        {parapet, d.parapet()},  {szemoldok, d.lintel()},        {balrol, d.left()},
        {jobbrol, d.right()},    {kapuSzerk, d.gateAllowance()}, {maxSzem, d.maxLintel()},
    };
    for (auto [edit, value] : values)
        edit->setValue(value);
    // The captions too: a field hidden while the dialog is closed gets no hide event to
    // pass on to its caption.
    const std::pair<TExtNumedit *, bool> shown[] = {{parapet, d.parapetVisible()},
                                                    {kapuSzerk, d.gateAllowanceVisible()}};
    for (auto [edit, visible] : shown) {
        edit->setVisible(visible);
        edit->editLabel()->setVisible(visible);
    }
}

void TFormModul::run(ModuleDialog &dialog)
{
    dialog_ = &dialog;
    showState();
    if (const QScreen *screen = QApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        move(desk.center() - QPoint(width() / 2, height() / 2));
    }
    szelesseg->setFocus();
    exec();
    if (dialog.result() == ModuleDialog::Result::Open)
        dialog.cancel();
    dialog_ = nullptr;
}

void TFormModul::reject()
{
    if (dialog_ && dialog_->result() == ModuleDialog::Result::Open)
        dialog_->cancel();
    QDialog::reject();
}

} // namespace zwp::ui
