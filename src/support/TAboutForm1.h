#pragma once

#include "support/TSkupinaZmen.h"

#include <QDialog>
#include <QUrl>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class TSeznamJazyku;

// What the about window shows and points to, and how it opens it.
struct TAboutOptions
{
    // The program and its version ("ZR Virodi32  v6.27").
    QString Program{};
    int Verze = 0;
    int PodVerze = 0;
    // The manual; empty: the README in the program's folder.
    QString ManualAddress{};
    // The maker's web site, opened by a click on the logo; empty: none.
    QString WebAddress{};
    // Opens an address or a folder with the system's default handler; empty:
    // the desktop's own.
    std::function<bool(const QUrl&)> OpenUrl{};
    // The language of the labels; empty: the dictionary's default.
    QString Jazyk{};
};

// The about window: the program, its version and its maker, a link to the
// manual, the program's folder (a click opens it) and, when the window has a
// change history, the button that shows it. Every label comes from the
// translation dictionary, with its Czech text as the default.
class TAboutForm1 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAboutForm1)

public:
    // aSkupiny: the change history the window owns; null shows no "Změny".
    TAboutForm1(QWidget* aOwner, TSeznamJazyku& aJazyky, std::unique_ptr<TObjListOfSkupinaZmen> aSkupiny,
                TAboutOptions aOptions = {});
    ~TAboutForm1() override;

    // The terminal's about window with its own change history, shown modally.
    static void ActionOProgramuExecute(QWidget* aOwner, TSeznamJazyku& aJazyky, TAboutOptions aOptions = {});
    // Any program's about window with the given history, shown modally; the
    // history goes when the window does.
    static void goVirodi32(QWidget* aOwner, TSeznamJazyku& aJazyky, std::unique_ptr<TObjListOfSkupinaZmen> aSkupiny,
                           TAboutOptions aOptions = {});

    void SetTexts();
    // The program's name and version (of the options) and the manual's link.
    void FillVirodi32Text();
    void ShowFormattedText(const QString& aText);
    // The address the manual link points to.
    QString ManualAddress() const;

    void ButtonZmenyClick();
    void RichEdit1LinkClick(const QUrl& aAddress);
    void LabelUmisteniPrg_LabelClick();
    void LogoClick();

    QLabel* LabelAppName;
    QLabel* LabelPopis;
    QLabel* LabelFirma;
    QLabel* cxImage1;
    QTextBrowser* RichEdit1;
    QLabel* LabelUmisteniPrg_Label;
    QLineEdit* EditUmisteniPrg;
    QPushButton* ButtonZmeny;
    QPushButton* ButtonOk;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    QString Msg(int aMsgNo, const QString& aDefault) const;
    void Open(const QUrl& aAddress);

    TSeznamJazyku& FJazyky;
    std::unique_ptr<TObjListOfSkupinaZmen> FSkupiny;
    TAboutOptions FOptions;
};
