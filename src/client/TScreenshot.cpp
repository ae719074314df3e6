/*
 * Asks for a file name through an injected callback, grabs a rectangle of a widget into an RGB
 * image and writes it as JPEG through QSaveFile; errors go to the injected error callback, and the
 * counter that numbers proposed names advances only after a successful commit.
 */
#include "client/TScreenshot.h"

#include <QFileDialog>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int JpegQuality = 95;

} // namespace

TScreenshot::TScreenshot(TAskFileName askFileName, TShowError showError)
    : FAskFileName(std::move(askFileName)), FShowError(std::move(showError))
{
}

QString TScreenshot::ProposedFileName(int number)
{
    // Zero-padded to three digits: 7 gives Image007.jpg, while 1234 gives Image1234.jpg.
    return u"Image%1.jpg"_s.arg(number, 3, 10, QChar(u'0'));
}

QString TScreenshot::QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts are taken in pairs and an odd trailing description is dropped; "Images|*.jpg;*.png"
    // gives "Images (*.jpg *.png)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString pattern = QString(parts[i + 1]).replace(u';', u' ');
        // Qt takes the patterns from the parentheses; a description that
        // shows them already keeps its wording.
        filters.append(description.contains(u'(' + pattern + u')') ? description
                                                                   : description + u" ("_s + pattern + u')');
    }
    return filters.join(u";;"_s);
}

QString TScreenshot::AskFileNameWithDialog(QWidget* parent, const QString& title, const QString& proposedName,
                                           const QString& filter)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(u"jpg"_s);
    dialog.selectFile(proposedName);
    // A cancelled dialog and an accepted one with no file both give an empty name, which Save
    // treats as cancelling.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void TScreenshot::Save(QWidget* parent, QWidget* source, const QRect& area)
{
    const QString fileName = FAskFileName(parent, u"Uložit obrazovku do..."_s, ProposedFileName(FJpgImageNo + 1),
                                          QtFileFilter(u"JPEG Image File (*.jpg)|*.jpg"_s));
    if (fileName.isEmpty()) {
        return;
    }

    QImage picture(area.size(), QImage::Format_RGB32);
    // Filled black first, so any part of area that the grabbed pixmap does not cover stays black.
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, source->grab(area));
    }

    // Written beside the target and renamed at the end: a full disk leaves
    // any earlier file of that name as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        FShowError(parent, file.errorString());
        return;
    }
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(JpegQuality);
    if (!writer.write(picture)) {
        // cancelWriting makes QSaveFile discard its temporary file, so the target is left
        // untouched.
        file.cancelWriting();
        FShowError(parent, writer.errorString());
        return;
    }
    if (!file.commit()) {
        FShowError(parent, file.errorString());
        return;
    }
    ++FJpgImageNo;
}
