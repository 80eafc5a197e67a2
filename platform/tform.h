#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>

// The framework's modal results.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// Where a form appears when shown.
enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };

// The border a form was designed with; the skinned frame reads it to decide
// whether the edges resize the window.
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// A control that Enter or Escape clicks on its form: the form's default or
// cancel button; or that its mnemonic character clicks. It says itself
// whether it answers (it may be disabled, hidden or no longer marked).
class TDialogKeyControl
{
public:
    virtual bool DialogKey(int key, Qt::KeyboardModifiers shift) = 0;
    virtual bool DialogChar(QChar) { return false; }

protected:
    ~TDialogKeyControl() = default;
};

// The base of every window of ours: a form with a modal result, an active
// control, a position mode, size constraints and a recorded border style.
class TForm : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    // The first form created without a parent becomes the application's
    // main form: a normal top-level window, transient for nothing.
    explicit TForm(QWidget *parent = nullptr);

    // The application's main form, or null.
    static TForm *MainForm();

    int ModalResult() const { return FModalResult; }
    // A non-zero result while the form runs modally ends its loop with it.
    void SetModalResult(int value);

    // Shows the form modally and returns its modal result.
    int ShowModal();
    bool IsModal() const { return FModal; }
    void Show();
    // Closes the form; a modal form closed without a result ends with mrCancel.
    void Close();

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &value) { setWindowTitle(value); }

    QWidget *ActiveControl() const { return FActiveControl; }
    void SetActiveControl(QWidget *control);

    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value) { FBorderStyle = value; }

    // The controls that Enter and Escape click, as a dialog's default and
    // cancel buttons; each must be a TDialogKeyControl.
    QWidget *DefaultButton() const { return FDefaultButton; }
    void SetDefaultButton(QWidget *button) { FDefaultButton = button; }
    QWidget *CancelButton() const { return FCancelButton; }
    void SetCancelButton(QWidget *button) { FCancelButton = button; }
    // Offers Enter to the default and Escape to the cancel button; true when
    // the button clicked.
    bool DialogKey(int key, Qt::KeyboardModifiers shift);
    // Whether Escape that no cancel button takes closes the form.
    bool EscapeCloses() const { return FEscapeCloses; }
    void SetEscapeCloses(bool value) { FEscapeCloses = value; }

    // The mnemonics of the form's controls, as it keeps its default and
    // cancel button: a plain character typed on a focused button is offered
    // to the control whose mnemonic it is. Each must be a TDialogKeyControl;
    // a null character takes the control's mnemonic away.
    void SetMnemonic(QWidget *control, QChar ch);
    // Offers the character to the controls whose mnemonic it is, in the
    // order they registered; true when one took it.
    bool DialogChar(QChar ch);

    // Size constraints (0 = none), as the framework's Constraints.
    void SetMinSize(int width, int height);
    void SetMaxSize(int width, int height);

    // Placed, and tied to the main form, before the native window is mapped.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ApplyPosition();
    void TieToMainForm();

    int FModalResult = mrNone;
    bool FModal = false;
    QPointer<QWidget> FActiveControl;
    QPointer<QWidget> FDefaultButton;
    QPointer<QWidget> FCancelButton;
    bool FEscapeCloses = false;
    // Upper-case mnemonic character -> the controls registered for it.
    QHash<QChar, QList<QPointer<QWidget>>> FMnemonics;
    TPosition FPosition = TPosition::poDesigned;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
};

// The form that contains a control (its top-level TForm), or null.
TForm *GetParentForm(QWidget *control);

// Gives the keyboard focus back to a window after a modal window it opened
// closed; without a window manager X would leave it on the root window.
void ReturnFocusTo(QWidget *window);
