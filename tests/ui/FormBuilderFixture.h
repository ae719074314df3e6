/*
 * Sets up, for each test, a shown top-level window that holds a scroll area with the form panel as
 * its widget, a client form model, a sign pad whose readiness the test sets, and a TFormBuilder
 * over the panel and the area. Tests add objects to Form and then call Build for a full build at a
 * zoom (100 by default) or Relayout to redo the layout at another zoom. Control finds the
 * resulting widgets by id and kind. Activate must come before any focus or key checks, because it
 * waits until the window is active.
 */
#pragma once

#include "UiTestUtil.h"

#include "devices/TSignPadDevice.h"
#include "form/TTermForm.h"
#include "ui/TFormBuilder.h"
#include "ui/TFormValueRefresh.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

// A pad whose readiness a test sets.
class TTestSignPad final : public TSignPadDevice
{
public:
    void CreateSignPad() override {}
    void FreeSignPad() override {}
    bool Ready() const override { return FReady; }
    void ShowDotazNaPodpis(int) override {}
    void HideDotazNaPodpis(bool) override {}
    TTypCallBack CallBack(int) override { return tcbNic; }
    int IDDrawBox() const override { return 0; }
    QByteArray PodpisStream() const override { return {}; }
    // Ready() returns this flag, so a test can set it before a build to choose whether the builder
    // treats the pad as ready.
    bool FReady = false;
};

// A stand-in for the main window's form area: a top-level window with the
// scroll box and the form panel in it, a client model and a builder over them.
class FormBuilderFixture : public ::testing::Test
{
protected:
    static constexpr int kAreaWidth = 640;
    static constexpr int kAreaHeight = 480;

    std::unique_ptr<TTermForm> Form = TTermForm::CreateCli();
    QWidget Window;
    QScrollArea* Area = new QScrollArea(&Window);
    QWidget* Panel = new QWidget();
    TTestSignPad SignPad;
    // Members are built in the order they are declared, so Panel and Area already exist when the
    // builder takes them; Panel gets a parent only when the constructor calls setWidget.
    TFormBuilder Builder{Panel, Area};

    FormBuilderFixture()
    {
        Area->setWidget(Panel);
        Area->setWidgetResizable(false);
        Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        Area->setFrameShape(QFrame::NoFrame);
        Area->setGeometry(0, 0, kAreaWidth, kAreaHeight);
        Window.resize(kAreaWidth + 40, kAreaHeight);
        Builder.SetTermForm(Form.get());
        Builder.SetSignPad(&SignPad);
        Builder.SetK_Width(kAreaWidth);
        Builder.SetServerVersion(4, 5);
        Window.show();
    }

    // Shown, active and able to take the focus.
    void Activate()
    {
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    void Build(int meritko = 100)
    {
        Builder.SetMeritko(meritko);
        Builder.BuildFormControls(false);
    }

    void Relayout(int meritko)
    {
        Builder.SetMeritko(meritko);
        Builder.BuildFormControls(true);
    }

    template <class T>
    T* Control(int id, TFormControlKind kind) const
    {
        return qobject_cast<T*>(Builder.FindFormControl(id, kind));
    }
};
