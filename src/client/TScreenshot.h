#pragma once

#include <QString>

#include <functional>

class QRect;
class QWidget;

// Saves a picture of the form area as a JPEG file: the operator picks the
// file in a save dialog that proposes "Image001.jpg", "Image002.jpg", ... by
// the number of pictures saved in this run.
class TScreenshot final
{
public:
    using TAskFileName = std::function<QString(QWidget* parent, const QString& title, const QString& proposedName,
                                               const QString& filter)>;
    using TShowError = std::function<void(QWidget* parent, const QString& text)>;

    TScreenshot(TAskFileName askFileName, TShowError showError);

    // Asks for the file and saves the part `area` of `source` (the window's
    // client area). Cancelling saves nothing; a failure reaches the operator
    // with the system's text. Only a saved picture advances the number.
    void Save(QWidget* parent, QWidget* source, const QRect& area);

    // Pictures saved in this run.
    int JpgImageNo() const { return FJpgImageNo; }

    // "Image%.3d.jpg" filled with number.
    static QString ProposedFileName(int number);
    // A filter in the form "description|pattern|description|pattern" as a
    // filter of Qt's file dialogs ("description (pattern);;...").
    static QString QtFileFilter(const QString& filter);
    // The save dialog of the platform: default extension jpg, asks before
    // overwriting.
    static QString AskFileNameWithDialog(QWidget* parent, const QString& title, const QString& proposedName,
                                         const QString& filter);

private:
    TAskFileName FAskFileName;
    TShowError FShowError;
    int FJpgImageNo = 0;
};
