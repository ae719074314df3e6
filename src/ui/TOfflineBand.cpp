#include "ui/TOfflineBand.h"

#include "ui/FormFont.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Cell height of the band's text at zoom 100: a little larger than a form's
// usual texts, so that it reads from a step away.
constexpr int kCellHeight = 16;
constexpr int kMinCellHeight = 11;
// The stale form shows through, greyed.
const QColor kVeil(40, 40, 40, 150);
const QColor kBand(150, 20, 20);
const QColor kBandText(Qt::white);

// The band's lines laid out in aWidth, each paragraph centred; the height
// of all of them.
int LayOut(const QString& aText, const QFont& aFont, int aWidth, std::vector<std::unique_ptr<QTextLayout>>& aLayouts)
{
    QTextOption option(Qt::AlignHCenter);
    // A long host name breaks anywhere rather than leaving the band.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    for (const QString& paragraph : aText.split(u'\n')) {
        auto layout = std::make_unique<QTextLayout>(paragraph, aFont);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(aWidth);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        aLayouts.push_back(std::move(layout));
    }
    return int(std::ceil(y));
}

} // namespace

TOfflineBand::TOfflineBand(QWidget* aArea) : QWidget(aArea), FArea(aArea)
{
    setObjectName(u"OfflineBand"_s);
    // Never the focus, never an activation: the operator's control keeps both.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFont(FormFontOfCellHeight(kCellHeight, true));
    hide();
    FShowTimer.setSingleShot(true);
    FShowTimer.setInterval(kShowDelay);
    connect(&FShowTimer, &QTimer::timeout, this, &TOfflineBand::ShowBand);
    aArea->installEventFilter(this);
    FollowArea();
}

void TOfflineBand::ConnectionLost()
{
    if (FDown || FStopped) {
        return;
    }
    FDown = true;
    if (!FDue) {
        FAttempts = 0;
        FShowTimer.start();
    }
}

void TOfflineBand::ConnectAttempt(const QString& aHost, int aPort)
{
    FHost = aHost;
    FPort = aPort;
    ++FAttempts;
    if (FDue) {
        update();
    }
}

void TOfflineBand::Connected()
{
    FDown = false;
    FShowTimer.stop();
}

void TOfflineBand::FormArrived()
{
    FShowTimer.stop();
    FDue = false;
    FAttempts = 0;
    hide();
    // Still down (a form read from a connection that broke right after):
    // the next delay starts now.
    if (FDown && !FStopped) {
        FShowTimer.start();
    }
}

void TOfflineBand::Stop()
{
    FStopped = true;
    FShowTimer.stop();
    FDue = false;
    hide();
}

void TOfflineBand::SetMeritko(int aMeritko)
{
    FMeritko = aMeritko;
    setFont(FormFontOfCellHeight(std::max(kMinCellHeight, kCellHeight * aMeritko / 100), true));
    update();
}

void TOfflineBand::ShowBand()
{
    FDue = true;
    FollowArea();
    show();
    raise();
}

QString TOfflineBand::Text() const
{
    QString text = u"Spojení se serverem přerušeno – připojuji k %1:%2…"_s.arg(FHost).arg(FPort);
    if (FAttempts > 0) {
        text += u"\n%1. pokus"_s.arg(FAttempts);
    }
    return text;
}

QRect TOfflineBand::BandRect() const
{
    const int margin = QFontMetrics(font()).height() / 2;
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    const int textHeight = LayOut(Text(), font(), std::max(1, width() - 2 * margin), layouts);
    const int bandHeight = std::min(height(), textHeight + 2 * margin);
    return QRect(0, (height() - bandHeight) / 2, width(), bandHeight);
}

void TOfflineBand::FollowArea()
{
    if (FArea) {
        setGeometry(FArea->rect());
    }
}

bool TOfflineBand::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched == FArea && aEvent->type() == QEvent::Resize) {
        FollowArea();
    } else if (aWatched == FArea && aEvent->type() == QEvent::ChildAdded && FDue) {
        // Whatever the area gets later (its scroll bars) stays below the veil.
        QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(aWatched, aEvent);
}

bool TOfflineBand::event(QEvent* aEvent)
{
    switch (aEvent->type()) {
    // The stale form takes no taps, clicks or wheel turns: the veil eats them.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        aEvent->accept();
        return true;
    default:
        return QWidget::event(aEvent);
    }
}

void TOfflineBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kVeil);
    const QRect band = BandRect();
    painter.fillRect(band, kBand);
    painter.setPen(kBandText);
    const int margin = QFontMetrics(font()).height() / 2;
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    LayOut(Text(), font(), std::max(1, width() - 2 * margin), layouts);
    painter.setClipRect(band);
    for (const auto& layout : layouts) {
        layout->draw(&painter, QPointF(margin, band.top() + margin));
    }
}
