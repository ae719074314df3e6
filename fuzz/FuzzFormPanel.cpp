// The whole road a server's form takes on the terminal, with real widgets:
// arbitrary bytes are read as a form script, built on an offscreen form panel
// at some zoom, painted, refreshed with a second script from the same input,
// laid out at another zoom, and answered: the values are stored into the
// model and the term data written. Nothing may crash, hang or allocate
// without bound, however broken the scripts.
//
// Input: UTF-8 text. A line "====" splits it into the form script and the
// refresh script; without one the whole text is both. The input's length
// picks the zooms; its first byte whether the panel is painted.

#include "FuzzQtApplication.h"

#include "form/TTermForm.h"
#include "net/TStrIniFile.h"
#include "ui/TFormBuilder.h"
#include "ui/TFormValueRefresh.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// The form area as the main window has it: a window, the scroll box and the
// form panel inside it, one builder for every input (as for every form of a
// shift).
struct TFormArea
{
    QWidget Window;
    QScrollArea* Area = new QScrollArea(&Window);
    QWidget* Panel = new QWidget();
    TFormBuilder Builder{Panel, Area};

    TFormArea()
    {
        Area->setWidget(Panel);
        Area->setWidgetResizable(false);
        Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        Area->setGeometry(0, 0, 480, 640);
        Window.resize(480, 640);
        Builder.SetK_Width(480);
        Builder.SetServerVersion(6, 0);
        Window.show();
    }
};

TFormArea* Area = nullptr;

constexpr int kZooms[] = {50, 75, 100, 125, 150, 200, 300, 400};

// The form's script as the connection hands it over; null after a reading
// error (the session does not show such a form).
std::unique_ptr<TTermForm> ReadForm(QStringView aText)
{
    auto form = TTermForm::CreateCli(96);
    if (!form->NactiScriptINI(TStrIniFile(aText.toString()), QString(), false)) {
        return nullptr;
    }
    return form;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    (void)argc;
    StartQtApplication<QApplication>((*argv)[0]);
    Area = new TFormArea;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    static const QString separator = QStringLiteral("\n====\n");
    const qsizetype split = text.indexOf(separator);
    const QStringView formText = split < 0 ? QStringView(text) : QStringView(text).first(split);
    const QStringView refreshText = split < 0 ? QStringView(text) : QStringView(text).sliced(split + separator.size());

    std::unique_ptr<TTermForm> form = ReadForm(formText);
    if (!form) {
        return 0;
    }
    form->OtocitPoradiObjektu();
    form->SetNextFocus(0);

    TFormBuilder& builder = Area->Builder;
    builder.SetTermForm(form.get());
    builder.SetMeritko(kZooms[size % 8]);
    builder.BuildFormControls(false);
    if (size > 0 && (data[0] & 1)) {
        (void)Area->Window.grab();
    }

    if (const std::unique_ptr<TTermForm> refresh = ReadForm(refreshText); refresh && refresh->ID == form->ID) {
        builder.Values().RefreshFormControls(*refresh);
    }
    builder.SetMeritko(kZooms[(size / 8) % 8]);
    builder.BuildFormControls(true);
    builder.Values().TimerSysLabelTimer();

    builder.Values().StoreFormValues(form->AktivniObjID, sdtNic, QString(), 0, QString());
    (void)form->GenerujTermData();

    // The next form takes the panel: this one's controls go, as they do
    // when the terminal shows the next form.
    builder.SetTermForm(nullptr);
    builder.BuildFormControls(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
