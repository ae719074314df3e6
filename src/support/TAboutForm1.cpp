/*
 * Builds and runs the about dialog. The constructor creates every widget, wires the clicks and
 * lays them out, then `SetTexts` fills the labels from the language dictionary, using each Czech
 * text as the fallback. A caller then adds the program and manual text with `FillVirodi32Text`
 * before running the dialog modally, as `goVirodi32` does. Every address the user can click,
 * whether the manual link, the program folder or the logo, passes through `Open` and then the
 * `OpenUrl` callback in the options. The change history is owned by the dialog and only handed to
 * the change-list window on request.
 */
#include "support/TAboutForm1.h"

#include "support/ClientChangeLog.h"
#include "support/DialogFit.h"
#include "support/FormattedText.h"
#include "support/MsgFormat.h"
#include "support/TSeznamJazyku.h"
#include "support/TSeznamZmenForm.h"
#include "support/Virodi32Icon.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Side length in pixels of the logo pixmap and of the fixed label that holds it, so the image is
// neither scaled nor padded.
constexpr int kLogo = 48;

// A label that acts on a click looks like a link and says so to the pointer.
void MakeClickable(QLabel* aLabel)
{
    aLabel->setCursor(Qt::PointingHandCursor);
    QFont font = aLabel->font();
    font.setUnderline(true);
    aLabel->setFont(font);
    QPalette palette = aLabel->palette();
    // The text takes the palette's link colour, so it matches the links in the rich text.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    aLabel->setPalette(palette);
}

} // namespace

TAboutForm1::TAboutForm1(QWidget* aOwner, TSeznamJazyku& aJazyky, std::unique_ptr<TObjListOfSkupinaZmen> aSkupiny,
                         TAboutOptions aOptions)
    : QDialog(aOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      LabelAppName(new QLabel(u"ZR Server"_s, this)), LabelPopis(new QLabel(this)),
      LabelFirma(new QLabel(u"Borvek"_s, this)), cxImage1(new QLabel(this)), RichEdit1(new QTextBrowser(this)),
      LabelUmisteniPrg_Label(new QLabel(this)), EditUmisteniPrg(new QLineEdit(this)),
      ButtonZmeny(new QPushButton(this)), ButtonOk(new QPushButton(this)), FJazyky(aJazyky),
      FSkupiny(std::move(aSkupiny)), FOptions(std::move(aOptions))
{
    setObjectName(u"AboutForm1"_s);
    // Every click goes through `Open`, which calls `OpenUrl` without checking it, so an empty
    // callback is replaced here with the desktop's own handler.
    if (!FOptions.OpenUrl) {
        FOptions.OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    }

    LabelAppName->setObjectName(u"LabelAppName"_s);
    QFont big = LabelAppName->font();
    big.setPixelSize(22);
    big.setBold(true);
    LabelAppName->setFont(big);
    LabelPopis->setObjectName(u"LabelPopis"_s);
    LabelPopis->setWordWrap(true);
    LabelFirma->setObjectName(u"LabelFirma"_s);

    cxImage1->setObjectName(u"cxImage1"_s);
    cxImage1->setPixmap(Virodi32Icon(kLogo));
    cxImage1->setFixedSize(kLogo, kLogo);
    // Labels emit no click signal, so clicks on the logo reach `eventFilter` instead.
    cxImage1->installEventFilter(this);
    // The pointing cursor and tooltip appear only when there is a web address, which is the same
    // condition under which `LogoClick` does anything.
    if (!FOptions.WebAddress.isEmpty()) {
        cxImage1->setCursor(Qt::PointingHandCursor);
        cxImage1->setToolTip(FOptions.WebAddress);
    }

    RichEdit1->setObjectName(u"RichEdit1"_s);
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Links work, but there is no text cursor to confuse an operator.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                       Qt::LinksAccessibleByKeyboard);
    // With automatic link opening off, the browser does not navigate inside itself. Each link
    // instead raises `anchorClicked` and goes to `Open`.
    RichEdit1->setOpenLinks(false);
    QPalette face = RichEdit1->palette();
    // The text area takes the window colour, so it reads as part of the dialog rather than as an
    // input box.
    face.setColor(QPalette::Base, face.color(QPalette::Window));
    RichEdit1->setPalette(face);
    connect(RichEdit1, &QTextBrowser::anchorClicked, this, &TAboutForm1::RichEdit1LinkClick);

    LabelUmisteniPrg_Label->setObjectName(u"LabelUmisteniPrg_Label"_s);
    MakeClickable(LabelUmisteniPrg_Label);
    LabelUmisteniPrg_Label->installEventFilter(this);
    EditUmisteniPrg->setObjectName(u"EditUmisteniPrg"_s);
    EditUmisteniPrg->setFrame(false);
    EditUmisteniPrg->setReadOnly(true);
    // FormCreate: where the program runs from.
    EditUmisteniPrg->setText(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    // Shows the beginning of a long path rather than its end.
    EditUmisteniPrg->setCursorPosition(0);
    QPalette flat = EditUmisteniPrg->palette();
    flat.setColor(QPalette::Base, flat.color(QPalette::Window));
    EditUmisteniPrg->setPalette(flat);

    ButtonZmeny->setObjectName(u"ButtonZmeny"_s);
    // The button appears only when the dialog owns a change history, matching the null check in
    // `ButtonZmenyClick`.
    ButtonZmeny->setVisible(FSkupiny != nullptr);
    // Keeps Enter on the default OK button even when this button has focus.
    ButtonZmeny->setAutoDefault(false);
    connect(ButtonZmeny, &QPushButton::clicked, this, &TAboutForm1::ButtonZmenyClick);
    ButtonOk->setObjectName(u"ButtonOk"_s);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    // Gloved fingers hit these.
    for (QPushButton* button : {ButtonZmeny, ButtonOk}) {
        button->setMinimumSize(88, 30);
    }

    auto* head = new QGridLayout;
    head->addWidget(LabelAppName, 0, 0);
    head->addWidget(LabelPopis, 1, 0);
    head->addWidget(LabelFirma, 2, 0);
    head->addWidget(cxImage1, 0, 1, 3, 1, Qt::AlignTop | Qt::AlignRight);
    head->setColumnStretch(0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonZmeny);
    buttons->addStretch();
    buttons->addWidget(ButtonOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addLayout(head);
    layout->addWidget(RichEdit1, 1);
    layout->addWidget(LabelUmisteniPrg_Label);
    layout->addWidget(EditUmisteniPrg);
    layout->addLayout(buttons);

    DialogFit::FitToScreen(*this, aOwner, QSize(347, 397), QSize(288, 380), 800);
    // Runs after the widgets exist, because it writes into them.
    SetTexts();
}

TAboutForm1::~TAboutForm1() = default;

QString TAboutForm1::Msg(int aMsgNo, const QString& aDefault) const
{
    // The number selects the dictionary message. The default text is returned when the dictionary
    // has no entry for that number.
    return FJazyky.GetMsgNo(FOptions.Jazyk, aMsgNo, aDefault);
}

void TAboutForm1::SetTexts()
{
    setWindowTitle(Msg(1005, u"O programu"_s));
    LabelPopis->setText(Msg(1009, u"Řídicí program výrobních terminálů"_s));
    LabelUmisteniPrg_Label->setText(Msg(1136, u"Umístění aplikace"_s) + u':');
    ButtonZmeny->setText(Msg(1257, u"Změny"_s));
    ButtonOk->setText(Msg(1010, u"OK"_s));
}

QString TAboutForm1::ManualAddress() const
{
    if (!FOptions.ManualAddress.isEmpty()) {
        return FOptions.ManualAddress;
    }
    // Looks for README.md, README.txt and README, in that order, next to the executable and takes
    // the first file that exists. For example, when only README.txt is present, the link points to
    // it. When none exists, the link still points to README.md.
    const QDir folder(QCoreApplication::applicationDirPath());
    QString readme = folder.filePath(u"README.md"_s);
    for (const QString& name : {u"README.md"_s, u"README.txt"_s, u"README"_s}) {
        if (QFileInfo(folder.filePath(name)).isFile()) {
            readme = folder.filePath(name);
            break;
        }
    }
    return QUrl::fromLocalFile(readme).toString();
}

void TAboutForm1::FillVirodi32Text()
{
    QString title;
    // For example, Program "ZR Virodi32", Verze 6 and PodVerze 5 give "ZR Virodi32  v6.05",
    // because the precision pads the minor version to two digits. The return value is ignored, so
    // a mismatch leaves whatever `Format` could fill in.
    MsgFormat::Format(u"%s  v%d.%.2d"_s, {FOptions.Program, FOptions.Verze, FOptions.PodVerze}, title);
    ShowFormattedText(FormattedText::kBold + title + FormattedText::kBold + u"\r\n\r\n"_s +
                      FormattedText::Link(Msg(1269, u"Příručka"_s) + u" ZR Server"_s, ManualAddress()));
}

void TAboutForm1::ShowFormattedText(const QString& aText)
{
    FormattedText::ShowFormattedText(*RichEdit1->document(), aText);
}

void TAboutForm1::Open(const QUrl& aAddress)
{
    // An empty address, such as a link with no target, opens nothing.
    if (!aAddress.isEmpty()) {
        FOptions.OpenUrl(aAddress);
    }
}

void TAboutForm1::ButtonZmenyClick()
{
    if (FSkupiny) {
        // The list stays owned by this dialog, and the change-list window only gets a reference to
        // it.
        TSeznamZmenForm::go(this, *FSkupiny, FJazyky, FOptions.Jazyk);
    }
}

void TAboutForm1::RichEdit1LinkClick(const QUrl& aAddress)
{
    Open(aAddress);
}

void TAboutForm1::LabelUmisteniPrg_LabelClick()
{
    // The field shows native separators, so they are turned back into "/" before the path becomes
    // a file URL and the folder opens in the file manager.
    Open(QUrl::fromLocalFile(QDir::fromNativeSeparators(EditUmisteniPrg->text())));
}

void TAboutForm1::LogoClick()
{
    if (!FOptions.WebAddress.isEmpty()) {
        Open(QUrl(FOptions.WebAddress, QUrl::TolerantMode));
    }
}

bool TAboutForm1::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // Only a left-button release on one of the two watched labels counts as a click. It is
    // consumed so it goes no further, and every other event follows the default handling.
    if (aEvent->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(aEvent)->button() == Qt::LeftButton) {
        if (aWatched == LabelUmisteniPrg_Label) {
            LabelUmisteniPrg_LabelClick();
            return true;
        }
        if (aWatched == cxImage1) {
            LogoClick();
            return true;
        }
    }
    return QDialog::eventFilter(aWatched, aEvent);
}

void TAboutForm1::goVirodi32(QWidget* aOwner, TSeznamJazyku& aJazyky, std::unique_ptr<TObjListOfSkupinaZmen> aSkupiny,
                             TAboutOptions aOptions)
{
    // The dialog lives on the stack, so it and the history it owns are destroyed once `exec`
    // returns.
    TAboutForm1 form(aOwner, aJazyky, std::move(aSkupiny), std::move(aOptions));
    form.FillVirodi32Text();
    form.exec();
}

void TAboutForm1::ActionOProgramuExecute(QWidget* aOwner, TSeznamJazyku& aJazyky, TAboutOptions aOptions)
{
    // A single change group for the terminal, whose entries `ClientChangeLog` fills in.
    auto skupiny = std::make_unique<TObjListOfSkupinaZmen>(1);
    skupiny->front().Skupina = u"ZR Virodi32"_s;
    ClientChangeLog(skupiny->front().Zmeny);
    goVirodi32(aOwner, aJazyky, std::move(skupiny), std::move(aOptions));
}
