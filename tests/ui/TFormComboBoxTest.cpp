#include "ui/TFormComboBox.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void Wheel(QWidget* target, int delta)
{
    const QPoint pos = target->rect().center();
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

// Scrolling the form across a list box that answers on change must not pick
// another entry; the box the operator is working in still takes the wheel.
TEST(TFormComboBox, OnlyTheFocusedBoxTakesTheWheel)
{
    QWidget panel;
    auto* other = new QWidget(&panel);
    other->setFocusPolicy(Qt::StrongFocus);
    auto* box = new TFormComboBox(&panel);
    box->addItems({u"Ranní"_s, u"Odpolední"_s, u"Noční"_s});
    box->setGeometry(0, 40, 120, 24);
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));

    other->setFocus();
    Wheel(box, -120);
    EXPECT_EQ(box->currentIndex(), 0);

    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    Wheel(box, -120);
    EXPECT_EQ(box->currentIndex(), 1);
}
