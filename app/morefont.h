#pragma once

#include "commondialogs.h"
#include "conversionoptions.h"
#include "textsizesettings.h"
#include "tform.h"

class QObject;
class TLabel;
class TvekButton;
class TvekCheckBox;
class TvekComboBox;
class TvekForm;

// The heading and text-size dialog: whether the first line becomes a heading,
// its centring, size and colour, the body's text size, three opt-in page
// options (declare the character set, escape markup characters, an HTML5
// page) and two for a batch (a contents page, links between pages). Its controls
// take effect at once; the HTML5 page implies the other two page options; OK, Escape and the
// title bar's close button all just close it. The main window sees it only as its
// TTextSizeSettings.
class Tfm_morefont : public TForm, public TTextSizeSettings
{
    Q_OBJECT

public:
    explicit Tfm_morefont(QWidget *parent = nullptr);

    // Components, in the order the dialog declares them.
    TvekForm *vekForm1 = nullptr;
    TvekCheckBox *vekCheckBox1 = nullptr;
    TvekButton *vekButton2 = nullptr;
    TvekComboBox *vekComboBox1 = nullptr;
    TvekComboBox *vekComboBox2 = nullptr;
    TvekCheckBox *vekCheckBox2 = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TvekButton *vekButton1 = nullptr;
    TLabel *Label3 = nullptr;
    TColorDialog ColorDialog1;
    // The page options added below the original controls, unchecked at start.
    TvekCheckBox *vekCheckBox3 = nullptr; // declare the character set, decided per text
    TvekCheckBox *vekCheckBox4 = nullptr; // write < > & " as character references
    TvekCheckBox *vekCheckBox5 = nullptr; // an HTML5 page in UTF-8
    TvekCheckBox *vekCheckBox6 = nullptr; // a contents page in each folder
    TvekCheckBox *vekCheckBox7 = nullptr; // links between the pages of a folder

    // Handlers.
    void vekButton2Click(QObject *Sender);
    void vekCheckBox1Click(QObject *Sender);
    void vekButton1Click(QObject *Sender);
    void vekCheckBox5Click(QObject *Sender);

    // TTextSizeSettings: the preview label's background, ShowModal, and the
    // ten options this dialog holds.
    void SetPreviewBackground(TColor color) override;
    void ShowDialog() override;
    void ReadOptions(ConversionOptions &options) const override;

private:
    void CreateWindow();
    void CreateFrame();
    void CreateCheckBoxes();
    void CreateLabels();
    void CreateComboBoxes();
    void CreateButtons();
    void CreatePageOptions();
    void SetTabOrder();
    void FillSizeLists();

    // The two page options as the user left them before the HTML5 page
    // implied them, given back when it is turned off.
    bool FCharsetChosen = false;
    bool FEscapeChosen = false;
};

// The text-size dialog once TTextSizeDialogOnDemand has created it (when the
// main window first needs it), null before; the program's name for it, read
// by nothing else.
extern Tfm_morefont *fm_morefont;
