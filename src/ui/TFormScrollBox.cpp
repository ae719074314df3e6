#include "ui/TFormScrollBox.h"

#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

constexpr int BorderThickness = 2;

} // namespace

TFormScrollBox::TFormScrollBox(QWidget* parent) : QScrollArea(parent), FPanelForm(new QWidget)
{
    setObjectName(u"ScrollBoxPanel"_s);
    // A panel frame's thickness is its line width in every style, so the
    // border is the same on every platform.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderThickness);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(false);
    // A tap on the bare form leaves the focus in the box being typed into
    // (with the on-screen keyboard open for it), and Tab never stops on the
    // area itself.
    setFocusPolicy(Qt::NoFocus);

    FPanelForm->setObjectName(u"PanelForm"_s);
    FPanelForm->setAutoFillBackground(true);
    setWidget(FPanelForm);
}

int TFormScrollBox::VerticalBarWidth(int clientHeight) const
{
    return FPanelForm->height() > clientHeight ? verticalScrollBar()->sizeHint().width() : 0;
}

void TFormScrollBox::SetClientSize(QSize client)
{
    const int border = 2 * frameWidth();
    resize(client.width() + border + VerticalBarWidth(client.height()), client.height() + border);
}

QSize TFormScrollBox::ClientSize() const
{
    const int border = 2 * frameWidth();
    const int clientHeight = height() - border;
    return {width() - border - VerticalBarWidth(clientHeight), clientHeight};
}
