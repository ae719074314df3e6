#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The camera panel as a form's camera button uses it. The window makes the
// camera panel the active panel and starts the capture; the panel reports
// how the operator left it. The window then returns to the form panel and,
// for a confirmed picture, answers the form with the action -3.
class TCameraCapture : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCameraCapture)

public:
    using QObject::QObject;
    ~TCameraCapture() override = default;

    // The capture begins in its no-picture state. aActivatingButton: the
    // form button that opened the panel; it gets the focus back when the
    // panel closes.
    virtual void StartCapture(QWidget* aActivatingButton) = 0;

Q_SIGNALS:
    // "OK": the picture, JPEG bytes written as hexadecimal text, becomes the
    // answer's ExitParam.
    void PictureConfirmed(const QString& aExitParam);
    // "Zpět": back to the form without an answer.
    void Cancelled();
};
