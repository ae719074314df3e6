/*
 * Implements the virtual keyboard interface with empty methods, for when no on-screen keyboard is
 * used.
 */
#pragma once

#include "ui/TVirtualKeyboard.h"

// No on-screen keyboard: nothing is ever shown or hidden.
class TVirtualKeyboardNone final : public TVirtualKeyboard
{
public:
    void ShowVirtualKeyboard(bool, QWidget*) override {}
    void SpeedButtonKeyboardClick() override {}
    void PanelFormClick() override {}
    void EditDblClick(QWidget*) override {}
    void EditEnter(QWidget*) override {}
    void EditExit(QWidget*) override {}
    void MemoDblClick(QWidget*) override {}
    void MemoEnter(QWidget*) override {}
    void MemoExit(QWidget*) override {}
};
